// Draws the application icon: three pegs on a base, with three navy discs
// stacked on the middle peg, on a light tile. Shapes sit on a 16-unit grid so
// that the 16-pixel icon is pixel-exact; the same shapes give the SVG.
//
//   cmake --build build --target draw_icon
//   build/draw_icon data/icons

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

struct Shape {
    QRectF rect;  // in 16-unit grid coordinates
    double radius;
    QColor fill;
};

const QColor kTile(0xf4, 0xef, 0xe4);
const QColor kTileEdge(0x9a, 0x8c, 0x74);
const QColor kWood(0x8b, 0x5a, 0x2b);
const QColor kNavy(0, 0, 128);

// Back to front.
const Shape kShapes[] = {
    {{0.5, 0.5, 15, 15}, 3, kTile},      // tile (outlined below)
    {{2, 3, 2, 9}, 0, kWood},            // left peg
    {{7, 2, 2, 10}, 0, kWood},           // middle peg
    {{12, 3, 2, 9}, 0, kWood},           // right peg
    {{1, 12, 14, 2}, 0.5, kWood},        // base
    {{2, 10, 12, 2}, 0.5, kNavy},        // largest disc
    {{4, 7, 8, 2}, 0.5, kNavy},          // middle disc
    {{6, 4, 4, 2}, 0.5, kNavy},          // smallest disc
};

QString svg()
{
    QString out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" "
                  "viewBox=\"0 0 16 16\">\n";
    bool first = true;
    for (const Shape &s : kShapes) {
        out += QString("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"")
                   .arg(s.rect.x())
                   .arg(s.rect.y())
                   .arg(s.rect.width())
                   .arg(s.rect.height())
                   .arg(s.radius)
                   .arg(s.fill.name());
        if (first)
            out += QString(" stroke=\"%1\" stroke-width=\"1\"").arg(kTileEdge.name());
        out += "/>\n";
        first = false;
    }
    return out + "</svg>\n";
}

QImage png(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    bool first = true;
    for (const Shape &s : kShapes) {
        p.setPen(first ? QPen(kTileEdge, 1) : QPen(Qt::NoPen));
        p.setBrush(s.fill);
        p.drawRoundedRect(s.rect, s.radius, s.radius);
        first = false;
    }
    return image;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QDir dir(argv[1]);

    QFile file(dir.filePath("pilorine.svg"));
    if (!file.open(QIODevice::WriteOnly) || file.write(svg().toUtf8()) < 0)
        return 1;
    for (int size : {16, 32, 48, 64, 128, 256})
        if (!png(size).save(dir.filePath(QString("pilorine-%1.png").arg(size))))
            return 1;
    return 0;
}
