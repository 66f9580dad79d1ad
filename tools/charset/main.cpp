// labguide-charset: writes, as C++ source, the characters each text of the program shows,
// each once, in the order of first use (blanks and line breaks left out). Run by the build:
// the program draws these characters in idle time after its start (app/idlepreparation.cpp),
// so that no page has to draw them for the first time as it opens.
//
//   labguide-charset OUTPUT.cpp CONTENT_DIR TEXT...    (each TEXT relative to CONTENT_DIR)
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

// A C++ literal of UTF-16 characters: ASCII as it is, every other character by its code.
QByteArray literal(const QString &characters)
{
    QByteArray out = "u\"";
    for (const QChar c : characters) {
        if (c == u'"' || c == u'\\')
            out += QByteArray("\\") + char(c.unicode());
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out += char(c.unicode());
        else
            out += "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
    }
    return out + '"';
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: labguide-charset OUTPUT.cpp CONTENT_DIR TEXT...\n");
        return 2;
    }
    QByteArray source = "// Written by labguide-charset from the program's texts: do not edit.\n"
                        "#include \"app/textcharacters.h\"\n\n"
                        "namespace labguide {\n\n"
                        "namespace {\n"
                        "constexpr TextCharacters texts[] = {\n";
    for (int i = 3; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        QFile file(QString::fromLocal8Bit(argv[2]) + u'/' + name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "labguide-charset: cannot read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        const QString text = QString::fromUtf8(file.readAll());
        QString characters;
        for (const QChar c : text)
            if (!c.isSpace() && !characters.contains(c))
                characters += c;
        source += "    {\":/" + name.toUtf8() + "\", " + literal(characters) + "},\n";
    }
    source += "};\n"
              "} // namespace\n\n"
              "std::span<const TextCharacters> textCharacters() { return texts; }\n\n"
              "} // namespace labguide\n";
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.commit()) {
        std::fprintf(stderr, "labguide-charset: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
