/*
 * Declares the classes without defining them, which is enough for a header that names them in
 * pointers and references. Code that creates one, calls its methods, derives from it or deletes it
 * needs the full header, since the types are incomplete here.
 */
#pragma once

// Every kind of control by name, for headers that only pass them around.

namespace mirea {

class Alert;
class Button;
class ButtonGroup;
class Callout;
class Check;
class Control;
class Drawers;
class FullScreenToggleButton;
class GroupedList;
class GroupedListHeaderOrFooterRenderer;
class GroupedListItemRenderer;
class Header;
class ImageLoader;
class Label;
class LayoutGroup;
class LayoutGroupListItemRenderer;
class List;
class ListItemRenderer;
class MuteToggleButton;
class NumericStepper;
class PageIndicator;
class Panel;
class PanelScreen;
class PickerList;
class PlayPauseToggleButton;
class ProgressBarControl;
class Radio;
class ScrollContainer;
class ScrollScreen;
class ScrollText;
class Scroller;
class SeekSlider;
class SimpleScrollBar;
class Slider;
class SpinnerList;
class TabBar;
class TextArea;
class TextInput;
class TextRenderer;
class ToggleButton;
class ToggleSwitch;
class VolumeSlider;

}  // namespace mirea
