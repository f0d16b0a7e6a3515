// Draws the illustration of the rules page: a wooden Tower of Hanoi, three
// pegs on a board with the whole stack on the left peg, largest at the
// bottom. Drawn four times larger, then scaled down for smooth edges.
//
//   cmake --build build --target draw_hanoi
//   build/draw_hanoi src/images/hanoi.jpg

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cstdio>

namespace {

constexpr int kWidth = 139;
constexpr int kHeight = 61;
// Coordinates are written in final pixels and multiplied by S, which makes the canvas 556 by 244.
// drawPeg and drawDisc expect arguments that are already multiplied.
constexpr double S = 4;  // drawing scale

// light is the HSV value and must stay within 0 to 1; the brightest use, 0.86 + 0.12 in drawDisc,
// gives 0.98.
QColor wood(double light, double hue = 0.075) { return QColor::fromHsvF(hue, 0.62, light); }

// Covers every pixel, and has to run first because a new QImage starts uninitialised.
void drawBackdrop(QPainter &p)
{
    QLinearGradient wall(0, 0, 0, kHeight * S);
    wall.setColorAt(0, QColor(236, 232, 224));
    wall.setColorAt(1, QColor(206, 200, 190));
    p.fillRect(QRectF(0, 0, kWidth * S, kHeight * S), wall);
}

void drawBoard(QPainter &p)
{
    // The top face spans 47 to 53 and the front 53 to 58, so pegs and discs that end at 50 seem to
    // stand halfway across the top.
    const QRectF top(5 * S, 47 * S, 129 * S, 6 * S);
    const QRectF front(5 * S, 53 * S, 129 * S, 5 * S);

    // Soft shadow on the table.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(front.translated(2 * S, 2 * S), 2 * S, 2 * S);

    QLinearGradient topShade(0, top.top(), 0, top.bottom());
    topShade.setColorAt(0, wood(0.66, 0.06));
    topShade.setColorAt(1, wood(0.58, 0.06));
    p.setBrush(topShade);
    p.drawRect(top);

    QLinearGradient frontShade(0, front.top(), 0, front.bottom());
    frontShade.setColorAt(0, wood(0.46, 0.06));
    frontShade.setColorAt(1, wood(0.32, 0.06));
    p.setBrush(frontShade);
    p.drawRoundedRect(front, 1 * S, 1 * S);

    // Grain: thin wavy lines along the board.
    QRandomGenerator random(7);
    // Without this, drawPath would fill each wave with the front face's gradient. The fixed seed
    // gives the same grain on every run.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        const double y = top.top() + (0.6 + i * 0.6) * S;
        QPainterPath grain;
        grain.moveTo(top.left(), y);
        for (double x = top.left(); x < top.right(); x += 10 * S)
            grain.quadTo(x + 5 * S, y + (random.bounded(1.0) - 0.5) * 1.2 * S, x + 10 * S, y);
        p.setPen(QPen(wood(0.52 + 0.08 * (i % 2), 0.06), 0.35 * S));
        p.drawPath(grain);
    }
}

void drawPeg(QPainter &p, double x)
{
    const QRectF peg(x - 1.6 * S, 10 * S, 3.2 * S, 40 * S);
    QLinearGradient shade(peg.left(), 0, peg.right(), 0);
    shade.setColorAt(0, wood(0.55));
    shade.setColorAt(0.35, wood(0.88));
    shade.setColorAt(1, wood(0.50));
    // The grain leaves a pen set, which would otherwise outline the pegs.
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRoundedRect(peg, 1.6 * S, 1.6 * S);
}

void drawDisc(QPainter &p, double x, double bottom, double width, double height, double light, double hue)
{
    const QRectF disc(x - width / 2, bottom - height, width, height);
    QLinearGradient shade(0, disc.top(), 0, disc.bottom());
    shade.setColorAt(0, wood(light + 0.12, hue));
    shade.setColorAt(0.45, wood(light, hue));
    shade.setColorAt(1, wood(light - 0.25, hue));
    p.setPen(QPen(wood(light - 0.35, hue), 0.3 * S));
    p.setBrush(shade);
    p.drawRoundedRect(disc, height / 2.2, height / 2.2);
}

}  // namespace

int main(int argc, char *argv[])
{
    // Counted before QGuiApplication removes Qt's own options, so those are refused too.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);

    QImage big(kWidth * S, kHeight * S, QImage::Format_RGB32);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    drawBackdrop(p);
    drawBoard(p);

    const double pegs[] = {27, 69.5, 112};
    for (double x : pegs)
        drawPeg(p, x * S);

    // Seven discs, alternately lighter and darker wood.
    const int discs = 7;
    // Seven discs rise 32.2 from 50 to 17.8, which leaves 7.8 of the peg showing above them.
    const double height = 4.6 * S;
    double bottom = 50 * S;
    for (int d = discs; d >= 1; --d) {
        // From 41.2 for disc 7 down to 13.6 for disc 1. The largest spans 6.4 to 47.6 around 27,
        // on the board and clear of the middle peg.
        const double width = (9 + 4.6 * d) * S;
        if (d % 2)
            drawDisc(p, pegs[0] * S, bottom, width, height, 0.86, 0.10);
        else
            drawDisc(p, pegs[0] * S, bottom, width, height, 0.68, 0.055);
        bottom -= height;
    }
    // Painting must finish before big is read.
    p.end();

    // Both sides shrink by S, so ignoring the aspect ratio distorts nothing.
    const QImage small = big.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!small.save(argv[1], "JPEG", 92)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
