#include "elements/ImagePreviewLayout.h"

#include "kit/WindowHelpers.h"

namespace elements {

namespace {

constexpr int kBorder = 30;

void setSteps(ScrollBarPlace& bar)
{
    bar.largeStep = int(vbRound(bar.maximum / 5.0));
    bar.smallStep = int(vbRound(bar.maximum / 10.0));
}

} // namespace

int measuredTwips(int pixels)
{
    return pixels * 15 + kBorder;
}

ImagePreviewLayout layoutImagePreview(int W, int H)
{
    ImagePreviewLayout l;
    l.horizontal.left = 0;
    l.horizontal.top = kPreviewHeight - kBarThickness;
    l.horizontal.length = kPreviewWidth - kBarThickness;
    l.vertical.left = kPreviewWidth - kBarThickness;
    l.vertical.top = 0;
    l.vertical.length = kPreviewHeight - kBarThickness;
    l.imageHeight = H - kBorder;

    if (W <= kPreviewWidth && H <= kPreviewHeight) {
        l.frameWidth = kFrameNarrow + W + 90;
        l.dialogWidth = l.frameWidth + kDialogMargin;
        l.previewWidth = W - kBorder;
        l.previewHeight = H - kBorder;
        return l;
    }
    // Both bars also at the two boundaries the single-bar cases leave out
    // (a width of exactly the preview's with a taller picture, and the
    // same for the height), so no picture is left without a way to scroll.
    const bool both = (W > kPreviewWidth - kBarThickness && H > kPreviewHeight)
        || (H > kPreviewHeight - kBarThickness && W > kPreviewWidth);
    if (both) {
        l.cornerShown = true;
        l.frameWidth = kFrameWide;
        l.dialogWidth = kFrameWide + kDialogMargin;
        l.vertical.visible = true;
        l.horizontal.visible = true;
        l.vertical.maximum = H - (kPreviewHeight - 170);
        l.horizontal.maximum = W - (kPreviewWidth - 170);
        setSteps(l.vertical);
        setSteps(l.horizontal);
        return l;
    }
    if (H > kPreviewHeight) {
        // Vertical bar only: the picture is narrow enough to leave room for it.
        const int imageWidth = W - kBorder;
        l.frameWidth = kFrameNarrow + W + 90 + kBarThickness;
        l.dialogWidth = l.frameWidth + kDialogMargin;
        l.previewWidth = imageWidth + kBarThickness;
        l.imageHeight = H;
        l.vertical.visible = true;
        l.vertical.maximum = H - (kPreviewHeight + kBorder);
        l.vertical.left = imageWidth;
        l.vertical.length = l.previewHeight;
        setSteps(l.vertical);
        return l;
    }
    // Horizontal bar only.
    l.frameWidth = kFrameWide;
    l.dialogWidth = kFrameWide + kDialogMargin;
    l.previewWidth = kPreviewWidth;
    l.imageHeight = H;
    l.previewHeight = l.imageHeight + kBarThickness - kBorder;
    l.horizontal.visible = true;
    l.horizontal.maximum = W - (kPreviewWidth + kBorder);
    l.horizontal.top = l.imageHeight - kBorder;
    l.horizontal.length = l.previewWidth;
    setSteps(l.horizontal);
    return l;
}

} // namespace elements
