# The component levels stack: atoms, molecules, organisms, templates, pages, app, root. A file
# of one level includes components of its own level and of the levels below it only, so a piece
# that a lower level needs lives at that level or beneath it, never in a page.
# Run with -DROOT=<source tree>.
set(levels atoms molecules organisms templates pages app root)
set(offending "")
foreach(level IN LISTS levels)
  list(FIND levels ${level} rank)
  file(GLOB_RECURSE level_files ${ROOT}/src/gui/components/${level}/*)
  foreach(level_file IN LISTS level_files)
    file(STRINGS ${level_file} component_includes
      REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]gui/components/[a-z_]+/")
    foreach(line IN LISTS component_includes)
      string(REGEX MATCH "gui/components/([a-z_]+)/" _ "${line}")
      list(FIND levels "${CMAKE_MATCH_1}" included_rank)
      if(included_rank GREATER rank)
        string(APPEND offending "\n${level_file}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(offending)
  message(FATAL_ERROR "components that include a higher level:${offending}")
endif()
