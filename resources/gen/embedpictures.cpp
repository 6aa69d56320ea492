// embedpictures: writes the pixels that the committed PNG files decode to
// as C++ arrays, so that the program shows its pictures without decoding
// anything at start-up. The build runs it; the PNG files stay the pictures'
// one stored form, drawn by makepictures.
//
//     embedpictures <output .cpp> <folder> <file>...
//
// Each picture is named by its resource name, ":/pictures/<file>", and keeps
// the format its file decodes to (32-bit RGB, 32-bit ARGB or 8-bit indexed).

#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>

namespace {

const char* formatName(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
        return "QImage::Format_RGB32";
    case QImage::Format_ARGB32:
        return "QImage::Format_ARGB32";
    case QImage::Format_Indexed8:
        return "QImage::Format_Indexed8";
    default:
        return nullptr;
    }
}

// Twelve numbers a line.
template <typename Number>
void writeNumbers(QTextStream& out, const Number* numbers, qsizetype count, int digits)
{
    for (qsizetype i = 0; i < count; ++i) {
        out << (i % 12 ? " " : "\n    ") << "0x"
            << QString::number(numbers[i], 16).rightJustified(digits, QLatin1Char('0')) << ',';
    }
    out << "\n};\n";
}

} // namespace

int main(int argc, char* argv[])
{
    QTextStream err(stderr);
    if (argc < 4) {
        err << "usage: embedpictures <output .cpp> <folder> <file>...\n";
        return 2;
    }
    QString text;
    QTextStream out(&text);
    out << "// Written by embedpictures from the PNG files in resources/: do not edit.\n\n"
           "#include \"embedded.h\"\n\n"
           "namespace resources {\n\nnamespace {\n";

    QString table;
    QTextStream entries(&table);
    for (int i = 3; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        const QString path = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/') + file;
        const QImage image(path);
        const char* format = formatName(image.format());
        if (image.isNull() || !format) {
            err << "embedpictures: " << path
                << (image.isNull() ? " cannot be read\n" : " has a format the program does not take\n");
            return 1;
        }
        const QString pixels = QStringLiteral("pixels%1").arg(i - 3);
        QString colours = QStringLiteral("nullptr");
        if (image.depth() == 32) {
            // Whole pixels, so that their bytes lie in the machine's order.
            out << "\n// " << file << "\nconst quint32 " << pixels << "[] = {";
            writeNumbers(out, reinterpret_cast<const quint32*>(image.constBits()), image.sizeInBytes() / 4, 8);
        } else {
            out << "\n// " << file << "\nalignas(4) const uchar " << pixels << "[] = {";
            writeNumbers(out, image.constBits(), image.sizeInBytes(), 2);
            colours = QStringLiteral("colours%1").arg(i - 3);
            const QList<QRgb> colourTable = image.colorTable();
            out << "const QRgb " << colours << "[] = {";
            writeNumbers(out, colourTable.constData(), colourTable.size(), 8);
        }
        entries << "    {\":/pictures/" << file << "\", " << image.width() << ", " << image.height() << ", "
                << image.bytesPerLine() << ", " << format << ", reinterpret_cast<const uchar*>(" << pixels << "), "
                << colours << ", " << image.colorCount() << "},\n";
    }
    out << "\n} // namespace\n\nconst EmbeddedPicture EmbeddedPictures[] = {\n"
        << table << "};\n\nconst std::size_t EmbeddedPictureCount = std::size(EmbeddedPictures);\n\n"
        << "} // namespace resources\n";

    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(text.toUtf8()) < 0) {
        err << "embedpictures: cannot write " << output.fileName() << '\n';
        return 1;
    }
    return 0;
}
