#pragma once
// Every view record kind that the drawers and capturers know. View, Text, Hover and
// Highlight are defined beside this file; the others with the atoms that build them,
// each deriving from View<T>.
namespace kiv::gui {

template <class T>
struct View;
template <class T>
struct Text;
template <class T>
struct Hover;
template <class T>
struct Highlight;
template <class T>
struct Window;
template <class T>
struct Image;
template <class T>
struct Scalable;
template <class T>
struct Slider;
template <class T>
struct Scroll;
template <class T>
struct ScrollBgLayer;
template <class T>
struct ScaleCtl;
template <class T>
struct ScaleBgLayer;
template <class T>
struct Capture;
template <class T>
struct Page;
template <class T>
struct Table;
template <class T>
struct Tr;
template <class T>
struct Td;

}  // namespace kiv::gui
