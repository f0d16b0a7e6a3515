// The icon files the Windows and macOS executables carry, packed from the
// desktop entry's PNGs and read back with Qt's own readers of those formats.

#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the packer named by ICON_PACK as a separate process and judges it by its exit code and the
// file it writes. Files it accepts are decoded through QImageReader and compared pixel by pixel
// with the source PNGs, so the tests themselves only compare lists of widths. Files it refuses
// must give exit code 1 and leave no output. The tests share one temporary directory for their
// files.
class IconPackTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    const QList<int> sizes_ = {16, 32, 48, 64, 128, 256};

    static QString png(int size) { return QString(ICONS_DIR "/pilorine-%1.png").arg(size); }

    // Gives -1 when the process fails to start, times out or crashes, so that a crash cannot pass
    // for the refusal code 1.
    static int pack(const QString &output, const QStringList &pngs)
    {
        QProcess process;
        process.start(ICON_PACK, QStringList{output} + pngs);
        if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }

    QStringList allPngs() const
    {
        QStringList pngs;
        for (int size : sizes_)
            pngs << png(size);
        return pngs;
    }

    // Every image the reader finds, by its width, checked against its PNG.
    static QList<int> readBack(const QString &file, const char *format)
    {
        QImageReader reader(file, format);
        QList<int> found;
        for (int i = 0; i < reader.imageCount(); ++i) {
            // One bad image discards the widths already found, so the caller's comparison fails.
            if (!reader.jumpToImage(i))
                return {};
            const QImage image = reader.read();
            if (image.isNull() || image.width() != image.height())
                return {};
            // A width with no matching PNG loads as a null image, which then compares unequal.
            const QImage original(png(image.width()));
            // QImage treats different pixel formats as unequal, hence the common format on both
            // sides.
            if (image.convertToFormat(QImage::Format_ARGB32) != original.convertToFormat(QImage::Format_ARGB32))
                return {};
            found << image.width();
        }
        return found;
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void icoHoldsEverySize()
    {
        const QString ico = dir_.filePath("pilorine.ico");
        QCOMPARE(pack(ico, allPngs()), 0);
        QCOMPARE(readBack(ico, "ico"), sizes_);
    }

    // macOS has no PNG type for 48 pixels; the others stand at one and at
    // two pixels per point where macOS looks for both.
    void icnsHoldsTheSizesMacOsReads()
    {
        if (!QImageReader::supportedImageFormats().contains("icns"))
            QSKIP("Qt's .icns reader is not installed (qt6-image-formats-plugins)");
        const QString icns = dir_.filePath("pilorine.icns");
        QCOMPARE(pack(icns, allPngs()), 0);
        QList<int> found = readBack(icns, "icns");
        std::sort(found.begin(), found.end());
        // 32 stands for 32 points and for 16 points doubled; 48 was passed in but is left out
        // without an error.
        QCOMPARE(found, QList<int>({16, 32, 32, 64, 64, 128, 256, 256}));
    }

    void refusesWhatItCannotPack_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("inputs");
        QImage(16, 8, QImage::Format_ARGB32).save(dir_.filePath("wide.png"));
        QTest::newRow("not a PNG") << "a.ico" << QStringList{ICONS_DIR "/pilorine.svg"};
        QTest::newRow("not square") << "a.ico" << QStringList{dir_.filePath("wide.png")};
        QTest::newRow("no such file") << "a.ico" << QStringList{dir_.filePath("none.png")};
        QTest::newRow("neither .ico nor .icns") << "a.png" << QStringList{png(16)};
        QTest::newRow("no size an .icns holds") << "a.icns" << QStringList{png(48)};
        QTest::newRow("too large for an .ico") << "a.ico" << QStringList{dir_.filePath("big.png")};
        // Written after its row is added, which is fine: rows run only once this function has
        // returned.
        QImage(512, 512, QImage::Format_ARGB32).save(dir_.filePath("big.png"));
    }

    void refusesWhatItCannotPack()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, inputs);
        const QString path = dir_.filePath(output);
        // Several rows share the name a.ico, so a leftover would spoil the check below.
        QFile::remove(path);
        QCOMPARE(pack(path, inputs), 1);
        QVERIFY2(!QFile::exists(path), "no file is left behind");
    }
};

QTEST_GUILESS_MAIN(IconPackTest)
#include "icon_pack_test.moc"
