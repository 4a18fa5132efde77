// Every string literal in the program's sources, checked for the slips a Polish reader
// notices at once: known misspellings, a blank before a comma, a doubled full stop.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <vector>

namespace velmora::testing {
namespace {

// One literal as the reader of the program would see it: the text has no quotes, prefix or
// backslashes of simple escapes, and line is where the opening quote stands.
struct Literal {
    QString file;
    int line;
    QString text;
};

// The string literals of a C++ source, comments and character literals skipped.
std::vector<Literal> Literals(const QString& file, const QString& source)
{
    std::vector<Literal> out;
    // Lines count from 1. A branch that runs over line breaks must add them here itself, or later
    // literals are reported too high up.
    int line = 1;
    const qsizetype n = source.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = source[i];
        if (c == u'\n') {
            ++line;
        } else if (c == u'/' && i + 1 < n && source[i + 1] == u'/') {
            while (i < n && source[i] != u'\n')
                ++i;
            // Steps back so that the loop's own ++i lands on the line break and the first branch
            // counts it. Without this, each // comment would make later line numbers one too
            // small.
            --i;
        } else if (c == u'/' && i + 1 < n && source[i + 1] == u'*') {
            i += 2;
            while (i + 1 < n && !(source[i] == u'*' && source[i + 1] == u'/')) {
                line += source[i] == u'\n';
                ++i;
            }
            ++i;
        } else if (c == u'\'') {
            // A character literal, or a digit separator (1'000): either way nothing to read.
            if (i + 2 < n && source[i + 1] == u'\\')
                i += 3;
            else if (i + 2 < n && source[i + 2] == u'\'')
                i += 2;
        } else if (c == u'"') {
            const bool raw = i > 0 && source[i - 1] == u'R';
            // Kept before reading, because a raw literal may span lines and moves line on to its
            // end.
            const int startLine = line;
            QString text;
            if (raw) {
                const qsizetype open = source.indexOf(u'(', i);
                // The delimiter between the quote and the parenthesis is part of the end mark:
                // R"x(a)x" ends at )x", while R"(a)" ends at )". A quote inside the text therefore
                // does not end it.
                const QString end = u')' + source.mid(i + 1, open - i - 1) + u'"';
                const qsizetype close = source.indexOf(end, open);
                text = source.mid(open + 1, close - open - 1);
                line += static_cast<int>(text.count(u'\n'));
                // Leaves i on the closing quote, as the branch below does, so that the loop steps
                // past it and does not take it for an opening one.
                i = close + end.size() - 1;
            } else {
                for (++i; i < n && source[i] != u'"'; ++i) {
                    if (source[i] == u'\\' && i + 1 < n) {
                        ++i;
                        // Only \n becomes the character it stands for. Other escapes keep what
                        // follows the backslash, so \" gives a quote and does not end the literal.
                        text += source[i] == u'n' ? QChar(u'\n') : source[i];
                    } else {
                        text += source[i];
                    }
                }
            }
            // Adjacent literals, which C++ joins into one string, are stored separately, so the
            // checks below look at each piece by itself.
            out.push_back({file, startLine, text});
        }
    }
    return out;
}

// Walks the whole source tree and reads every .cpp and .h file again on each call.
std::vector<Literal> SourceLiterals()
{
    std::vector<Literal> all;
    QDirIterator it(QStringLiteral(VELMORA_SOURCE_TREE), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // EXPECT and not ASSERT, since ASSERT needs a function returning void. A file that fails
        // to open counts as a failure and the walk goes on.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        // sizeof includes the terminating null, which makes up for the slash after the root:
        // "/src" has sizeof 5, so "/src/a.cpp" becomes "a.cpp".
        for (Literal& l : Literals(f.fileName().mid(qsizetype(sizeof VELMORA_SOURCE_TREE)),
                                   QString::fromUtf8(f.readAll())))
            all.push_back(std::move(l));
    }
    return all;
}

std::string Where(const Literal& l)
{
    return (l.file + u':' + QString::number(l.line) + QStringLiteral(": \"") + l.text + u'"').toStdString();
}

TEST(SourceLiterals, AreReadFromTheSources)
{
    const std::vector<Literal> found
        = Literals(QStringLiteral("x.cpp"), QStringLiteral("// \"comment\"\nf(\"a\\\"b\", 'x', '\"', 1'000);\n"
                                                            "/* \"no\" */ g(R\"(c\"d)\");"));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].text, QStringLiteral("a\"b"));
    EXPECT_EQ(found[0].line, 2);
    EXPECT_EQ(found[1].text, QStringLiteral("c\"d"));
    EXPECT_EQ(found[1].line, 3);
    // Guards the tests below: with a wrong source path they would loop over nothing and pass.
    EXPECT_GT(SourceLiterals().size(), 1000u);
}

struct Misspelling {
    const char* wrong;  // a regular expression
    const char* right;
};

// Patterns match anywhere in a literal and respect case, so a stem catches all its endings. The \b
// marks keep the correct "otworzyć" from matching "otworz".
const Misspelling kMisspellings[] = {
    {"Ostżerzenie", "Ostrzeżenie"},
    {"uzbrojnym", "uzbrojonym"},
    {"nieutoryzowan", "nieautoryzowan"},
    {"\\botworz\\b", "otwórz"},
    {"keirunkowsk", "kierunkowsk"},
    {"porzebn", "potrzebn"},
    {"napiecia", "napięcia"},
    {"syrnę", "syrenę"},
    {"Kody nie może", "Kod nie może"},
};

TEST(UserTexts, HaveNoKnownMisspelling)
{
    const std::vector<Literal> literals = SourceLiterals();
    for (const Misspelling& m : kMisspellings) {
        const QRegularExpression wrong(QString::fromUtf8(m.wrong));
        for (const Literal& l : literals)
            EXPECT_FALSE(wrong.match(l.text).hasMatch()) << Where(l) << " should say " << m.right;
    }
}

TEST(UserTexts, HaveNoBlankBeforeAComma)
{
    for (const Literal& l : SourceLiterals())
        EXPECT_FALSE(l.text.contains(QStringLiteral(" ,"))) << Where(l);
}

// The pattern wants exactly two stops, with none on either side, so "..." passes. It looks at
// every literal, so a path such as "../x.h" would fail too.
TEST(UserTexts, HaveNoDoubledFullStop)
{
    // An ellipsis is three.
    static const QRegularExpression doubled(QStringLiteral("(?<!\\.)\\.\\.(?!\\.)"));
    for (const Literal& l : SourceLiterals())
        EXPECT_FALSE(doubled.match(l.text).hasMatch()) << Where(l);
}

}  // namespace
}  // namespace velmora::testing
