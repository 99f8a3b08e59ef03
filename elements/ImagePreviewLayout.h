#pragma once
// Where the quick image dialog's preview, its scroll bars and the dialog's
// width go for a picture, all in twips. The dialog shows the preview by
// widening the frame that holds it; a picture larger than the preview area
// gets scroll bars whose steps are a fifth and a tenth of their range.
namespace elements {

// The design: the preview area, the scroll bars' places and thickness.
inline constexpr int kPreviewWidth = 3420;
inline constexpr int kPreviewHeight = 3705;
inline constexpr int kBarThickness = 195;
inline constexpr int kFrameNarrow = 4695;
inline constexpr int kFrameWide = 8220;
inline constexpr int kDialogMargin = 180;

struct ScrollBarPlace {
    bool visible = false;
    int left = 0;
    int top = 0;
    int length = 0; // width of the horizontal bar, height of the vertical one
    int maximum = 0;
    int largeStep = 0;
    int smallStep = 0;
};

struct ImagePreviewLayout {
    int frameWidth = kFrameNarrow;
    int dialogWidth = kFrameNarrow + kDialogMargin;
    int previewWidth = kPreviewWidth;
    int previewHeight = kPreviewHeight;
    // The image's height as laid out (its width is the picture's).
    int imageHeight = 0;
    ScrollBarPlace horizontal;
    ScrollBarPlace vertical;
    bool cornerShown = false; // the square between the two bars
};

// The layout for a measured picture: `outerWidth` and `outerHeight` are the
// picture's size in twips plus its 30-twip border.
ImagePreviewLayout layoutImagePreview(int outerWidth, int outerHeight);

// A picture's measured size in twips: 15 twips a pixel plus the border.
int measuredTwips(int pixels);

} // namespace elements
