// Packs the program's square PNG icons into the one icon file Windows (.ico)
// or macOS (.icns) gives an executable, both of which hold PNG images as they
// are. Plain C++, so that it builds wherever the program builds.
//
//   icon_pack OUTPUT.ico|OUTPUT.icns ICON.png...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

struct Png {
    std::string path;
    Bytes data;
    std::uint32_t size = 0;  // width, equal to the height
};

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "icon_pack: %s\n", message.c_str());
    std::exit(1);
}

std::uint32_t bigEndian(const Bytes &b, std::size_t at)
{
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

Png readPng(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail("cannot read " + path);
    Png png{path, Bytes(std::istreambuf_iterator<char>(in), {}), 0};
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature, then the IHDR chunk: its length, type, width and height.
    if (png.data.size() < 24 || !std::equal(std::begin(signature), std::end(signature), png.data.begin())
        || std::string(png.data.begin() + 12, png.data.begin() + 16) != "IHDR")
        fail(path + " is not a PNG file");
    png.size = bigEndian(png.data, 16);
    if (png.size != bigEndian(png.data, 20))
        fail(path + " is not square");
    return png;
}

void putLittle(Bytes &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back((value >> (8 * i)) & 0xff);
}

void putBig(Bytes &out, std::uint32_t value)
{
    for (int i = 3; i >= 0; --i)
        out.push_back((value >> (8 * i)) & 0xff);
}

// An icon directory, one entry per image, then the images (Windows Vista and
// later read PNG entries).
Bytes ico(const std::vector<Png> &pngs)
{
    Bytes out;
    putLittle(out, 0, 2);  // reserved
    putLittle(out, 1, 2);  // an icon, not a cursor
    putLittle(out, std::uint32_t(pngs.size()), 2);
    std::uint32_t offset = 6 + 16 * std::uint32_t(pngs.size());
    for (const Png &png : pngs) {
        if (png.size > 256)
            fail(png.path + ": an .ico holds images of at most 256 pixels");
        out.push_back(png.size == 256 ? 0 : png.size);  // 0 stands for 256
        out.push_back(png.size == 256 ? 0 : png.size);
        out.push_back(0);      // no palette
        out.push_back(0);      // reserved
        putLittle(out, 1, 2);  // colour planes
        putLittle(out, 32, 2); // bits per pixel
        putLittle(out, std::uint32_t(png.data.size()), 4);
        putLittle(out, offset, 4);
        offset += std::uint32_t(png.data.size());
    }
    for (const Png &png : pngs)
        out.insert(out.end(), png.data.begin(), png.data.end());
    return out;
}

// The types under which macOS looks for a PNG of each size, at one and at
// two pixels per point.
std::vector<std::string> icnsTypes(std::uint32_t size)
{
    switch (size) {
    case 16: return {"icp4"};
    case 32: return {"icp5", "ic11"};
    case 64: return {"icp6", "ic12"};
    case 128: return {"ic07"};
    case 256: return {"ic08", "ic13"};
    case 512: return {"ic09", "ic14"};
    case 1024: return {"ic10"};
    default: return {};  // no PNG type for this size: left out
    }
}

// "icns" and the file's length, then each image: its type, its length with
// this 8-byte header, its PNG data; every number big-endian.
Bytes icns(const std::vector<Png> &pngs)
{
    Bytes images;
    for (const Png &png : pngs)
        for (const std::string &type : icnsTypes(png.size)) {
            images.insert(images.end(), type.begin(), type.end());
            putBig(images, 8 + std::uint32_t(png.data.size()));
            images.insert(images.end(), png.data.begin(), png.data.end());
        }
    if (images.empty())
        fail("no image of a size an .icns holds (16, 32, 64, 128, 256, 512 or 1024)");
    Bytes out = {'i', 'c', 'n', 's'};
    putBig(out, 8 + std::uint32_t(images.size()));
    out.insert(out.end(), images.begin(), images.end());
    return out;
}

bool endsWith(const std::string &s, const std::string &end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        fail("usage: icon_pack OUTPUT.ico|OUTPUT.icns ICON.png...");
    const std::string output = argv[1];
    std::vector<Png> pngs;
    for (int i = 2; i < argc; ++i)
        pngs.push_back(readPng(argv[i]));
    Bytes packed;
    if (endsWith(output, ".ico"))
        packed = ico(pngs);
    else if (endsWith(output, ".icns"))
        packed = icns(pngs);
    else
        fail(output + ": the output ends in .ico or .icns");
    std::ofstream out(output, std::ios::binary);
    out.write(reinterpret_cast<const char *>(packed.data()), std::streamsize(packed.size()));
    if (!out.flush())
        fail("cannot write " + output);
    return 0;
}
