/*
 * Builds the same list of annotations on every call, with positions, colours and texts computed
 * from loop counters and nothing random, so timings of different runs can be compared. A grid of
 * nine alternating kinds comes first, then a row of mosaics, then the watermark. Each mark starts
 * in a shared helper that sets colour and line width, and the cases then override or add what
 * their kind needs.
 */
#include "support/BusyDocument.h"

#include <cmath>

namespace {

Annotation make(Annotation::Kind kind, YUpPoint start, YUpPoint end) {
    Annotation annotation(kind, start, end);
    // The hue follows from the start's x, so marks in one column share a colour: x = 200 gives
    // 1400 % 360 = 320, x = 640 gives 160. A negative x could give a negative hue; the callers
    // here pass none.
    annotation.setColor(QColor::fromHsv((static_cast<int>(start.x) * 7) % 360, 200, 220));
    annotation.setLineWidth(6);
    return annotation;
}

} // namespace

// 50 marks: 4 mosaics (three strengths, one blur, one a brush stroke of 400 points), a tiled
// watermark and 45 others spread over the image.
QList<Annotation> busyDocument() {
    QList<Annotation> marks;
    // Eleven marks to a row, the integer division giving the row: i = 12 lands at (640, 780), and
    // the last, i = 44, alone in the fifth row at (200, 2220).
    const auto at = [](int i, int column) {
        return YUpPoint{200.0 + 440 * (i % 11) + column, 300.0 + 480 * (i / 11)};
    };
    for (int i = 0; i < 45; ++i) {
        const YUpPoint p = at(i, 0);
        const YUpPoint q{p.x + 300, p.y + 200};
        // Nine kinds over 45 marks give five of each.
        switch (i % 9) {
        case 0:
            marks.append(make(Annotation::Kind::rectangle, p, q));
            break;
        case 1: {
            Annotation ellipse = make(Annotation::Kind::ellipse, p, q);
            ellipse.setFillOpacity(0.3);
            marks.append(ellipse);
            break;
        }
        case 2:
            marks.append(make(Annotation::Kind::arrow, p, q));
            break;
        case 3: {
            Annotation stroke = make(Annotation::Kind::freehand, p, p);
            QList<YUpPoint> points;
            for (int j = 0; j < 60; ++j) {
                // The divisor 6.0 keeps the division fractional; an integer one would turn the
                // wave into steps.
                points.append({p.x + 5 * j, p.y + 80 * std::sin(j / 6.0)});
            }
            stroke.setPoints(points);
            marks.append(stroke);
            break;
        }
        case 4: {
            // Start and end share q's y, so the mark is given a width of 300 and no height.
            Annotation text = make(Annotation::Kind::text, {p.x, q.y}, q);
            text.setText(QStringLiteral("登录失败时请检查网络\nCheck the network settings"));
            text.setFontSize(32);
            text.setTextBackgroundOpacity(0.4);
            marks.append(text);
            break;
        }
        case 5: {
            Annotation step = make(Annotation::Kind::step, p, p);
            // The numbers are the loop indices 5, 14, 23, 32 and 41, not a consecutive count.
            step.setNumber(i);
            step.setText(QStringLiteral("Open settings"));
            marks.append(step);
            break;
        }
        case 6: {
            Annotation emoji = make(Annotation::Kind::emoji, p, p);
            emoji.setText(QStringLiteral("\U0001F600"));
            emoji.setFontSize(64);
            marks.append(emoji);
            break;
        }
        case 7: {
            Annotation highlight = make(Annotation::Kind::highlight, p, q);
            highlight.setColor(Qt::yellow);
            highlight.setFillOpacity(0.35);
            marks.append(highlight);
            break;
        }
        default:
            marks.append(make(Annotation::Kind::line, p, q));
            break;
        }
    }
    // The first and last entries match in style and strength, so those two differ in region shape
    // and place alone.
    const QList<std::pair<Annotation::MosaicStyle, double>> mosaics = {
        {Annotation::MosaicStyle::pixelate, 14},
        {Annotation::MosaicStyle::pixelate, 18},
        {Annotation::MosaicStyle::blur, 8},
        {Annotation::MosaicStyle::pixelate, 14}};
    for (qsizetype i = 0; i < mosaics.size(); ++i) {
        // Starts are 1100 apart and boxes 700 wide, leaving gaps of 400. The last line of the grid
        // runs into the first box.
        const YUpPoint p{400.0 + 1100 * static_cast<double>(i), 2300};
        Annotation mosaic = make(Annotation::Kind::mosaic, p, {p.x + 700, p.y + 400});
        mosaic.setMosaicStyle(mosaics[i].first);
        mosaic.setMosaicIntensity(mosaics[i].second);
        if (i == 3) {
            // A scribble over a name: back and forth, crossing itself on every pass.
            mosaic.setRegionShape(Annotation::RegionShape::brush);
            mosaic.setMosaicBrushWidth(60);
            QList<YUpPoint> stroke;
            // The points stay inside the box, x within 350 of its middle and y rising by 399 of
            // its 400. One sweep across takes about 28 points of y, less than the brush width of
            // 60, so neighbouring sweeps overlap.
            for (int j = 0; j < 400; ++j) {
                stroke.append({p.x + 350 + 350 * std::sin(j / 9.0), p.y + j});
            }
            mosaic.setPoints(stroke);
        }
        marks.append(mosaic);
    }
    Annotation watermark = make(Annotation::Kind::watermark, {0, 0}, {0, 0});
    watermark.setText(QStringLiteral("Vistrel 内部资料"));
    watermark.setFillOpacity(0.25);
    marks.append(watermark);
    return marks;
}
