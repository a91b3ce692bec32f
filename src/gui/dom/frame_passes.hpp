#pragma once
// The fixed series of passes that the frame loop runs over the rebuilt view tree.
namespace kiv::gui {

class DOM;
class EventHandler;

// On the index node, in order: flush the requeue list, number the nodes, TABLE_PROPS,
// VIEW_PROPS, the input walk (CLICK, TEXT_INPUT, INPUT_RESERVED_4, INPUT_RESERVED_6, WHEEL;
// only with input), the input dispatch, CAPTURE, then DRAW for layers 0 to 11.
//
// A failed check inside a pass leaves as kiv::assert::Error; the tree stays usable and
// the next frame runs the passes afresh (no done flag is left set on a subtree that was
// not finished, and the input of the failed frame is dropped).
void runFramePasses(DOM& index, EventHandler& handler);

}  // namespace kiv::gui
