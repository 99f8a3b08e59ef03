// Where the image preview, its bars and the dialog's width go, in twips.
#include "elements/ImagePreviewLayout.h"

#include <gtest/gtest.h>

using namespace elements;

// A picture of n pixels measures 15 * n + 30 twips, so 100 becomes 1530 and 1000 becomes 15030.
// The preview is the picture less those 30, up to 3420 by 3705. A single bar adds its 195 beside
// the picture: 1500 + 195 = 1695. The dialog is 180 wider than the frame in each row.
TEST(PreviewLayout, FourPictureSizes)
{
    struct Row {
        int widthPx, heightPx;
        int frame, dialog, previewWidth, previewHeight;
        bool horizontal, vertical, corner;
    };
    const Row rows[] = {
        { 100, 100, 6315, 6495, 1500, 1500, false, false, false },
        { 1000, 100, 8220, 8400, 3420, 1695, true, false, false },
        { 100, 1000, 6510, 6690, 1695, 3705, false, true, false },
        { 1000, 1000, 8220, 8400, 3420, 3705, true, true, true },
    };
    for (const Row& r : rows) {
        const auto l = layoutImagePreview(measuredTwips(r.widthPx), measuredTwips(r.heightPx));
        const auto name = testing::Message() << r.widthPx << " x " << r.heightPx;
        EXPECT_EQ(l.frameWidth, r.frame) << name;
        EXPECT_EQ(l.dialogWidth, r.dialog) << name;
        EXPECT_EQ(l.previewWidth, r.previewWidth) << name;
        EXPECT_EQ(l.previewHeight, r.previewHeight) << name;
        EXPECT_EQ(l.horizontal.visible, r.horizontal) << name;
        EXPECT_EQ(l.vertical.visible, r.vertical) << name;
        EXPECT_EQ(l.cornerShown, r.corner) << name;
    }
}

// The scroll range is the measured picture less the full preview and 30 more: 15030 - 3450 =
// 11580. A fifth of it is the large step, 2316, and a tenth the small one, 1158.
TEST(PreviewLayout, SingleBarsAreLaidAlongThePicture)
{
    const auto wide = layoutImagePreview(measuredTwips(1000), measuredTwips(100));
    EXPECT_EQ(wide.horizontal.maximum, 15030 - 3450);
    EXPECT_EQ(wide.horizontal.top, 1530 - 30);
    EXPECT_EQ(wide.horizontal.length, 3420);
    EXPECT_EQ(wide.horizontal.largeStep, 2316);
    EXPECT_EQ(wide.horizontal.smallStep, 1158);

    const auto tall = layoutImagePreview(measuredTwips(100), measuredTwips(1000));
    EXPECT_EQ(tall.vertical.maximum, 15030 - 3735);
    EXPECT_EQ(tall.vertical.left, 1500);
    EXPECT_EQ(tall.vertical.length, 3705);
    EXPECT_EQ(tall.imageHeight, 15030);
}

// With both bars, each takes 195 from the other's direction: 3420 - 195 = 3225 and 3705 - 195 =
// 3510. The ranges then subtract 25 on top of that, not 30.
TEST(PreviewLayout, BothBarsStepByAFifthAndATenthWithHalvesToEven)
{
    // The height of 1002 is chosen for its range: 15060 - 3535 = 11525, a tenth of which is
    // 1152.5, an exact half.
    const auto l = layoutImagePreview(measuredTwips(1000), measuredTwips(1002));
    EXPECT_EQ(l.vertical.maximum, 15060 - 3535);
    EXPECT_EQ(l.vertical.largeStep, 2305);
    EXPECT_EQ(l.vertical.smallStep, 1152) << "1152.5 rounds to the even neighbour";
    EXPECT_EQ(l.horizontal.maximum, 15030 - 3250);
    EXPECT_EQ(l.horizontal.largeStep, 2356);
    EXPECT_EQ(l.horizontal.smallStep, 1178);
    EXPECT_EQ(l.vertical.left, 3225);
    EXPECT_EQ(l.horizontal.top, 3510);
}

// A bar needed one way uses up 195 twips the other way and may so call for the second bar. At a
// width of 3225 the vertical bar still fits, since 3225 + 195 = 3420; at 3240, one pixel more,
// both are needed.
TEST(PreviewLayout, BoundariesBetweenTheCasesGetBothBars)
{
    struct Row {
        int W, H;
        bool horizontal, vertical;
    };
    const Row rows[] = {
        { 3420, 3705, false, false }, // fits exactly
        { 3420, 3720, true, true }, // preview's width, taller picture
        { 3705, 3705, true, true }, // preview's height, wider picture
        { 3225, 3720, false, true }, // room left for the vertical bar
        { 3240, 3720, true, true },
        { 3435, 3510, true, false }, // room left for the horizontal bar
        { 3435, 3525, true, true },
    };
    for (const Row& r : rows) {
        // These sizes are twips already and go in without measuredTwips.
        const auto l = layoutImagePreview(r.W, r.H);
        EXPECT_EQ(l.horizontal.visible, r.horizontal) << r.W << " x " << r.H;
        EXPECT_EQ(l.vertical.visible, r.vertical) << r.W << " x " << r.H;
        EXPECT_EQ(l.cornerShown, r.horizontal && r.vertical) << r.W << " x " << r.H;
    }
}
