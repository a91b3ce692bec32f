# The web layer knows no widget: no file under include/web or src/web includes a component
# header (gui/components/...). What a table shows is made by the GUI and handed to the web layer.
# Run with -DROOT=<source tree>.
file(GLOB_RECURSE web_files ${ROOT}/include/web/* ${ROOT}/src/web/*)
set(offending "")
foreach(web_file IN LISTS web_files)
  file(STRINGS ${web_file} widget_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]gui/components/")
  if(widget_includes)
    string(APPEND offending "\n${web_file}: ${widget_includes}")
  endif()
endforeach()
if(offending)
  message(FATAL_ERROR "web files that include widgets:${offending}")
endif()
