// The command examples of README.md, run: every ```sh block that an output
// block (a bare ``` fence) follows directly is an example, and the output
// of its commands, run one after another, must be that block. So the
// README's examples cannot drift from what the programs print.
//
// To update them after a change of the output, run the test with
// TIDORA_UPDATE_README=1 set: it writes the programs' output into README.md's
// blocks (review the difference before committing it).
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include "run_tool.h"

namespace {

struct TExample {
    QStringList Commands;
    qsizetype OutputFirst = 0; // index of the output block's first line
    qsizetype OutputEnd = 0;   // index of its closing fence
    QString Output;            // its lines, each with its newline
};

// The examples of the README's lines.
std::vector<TExample> Examples(const QStringList& lines) {
    std::vector<TExample> examples;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != QStringLiteral("```sh")) {
            continue;
        }
        TExample example;
        qsizetype at = i + 1;
        for (; at < lines.size() && lines[at] != QStringLiteral("```"); ++at) {
            if (!lines[at].trimmed().isEmpty()) {
                example.Commands << lines[at];
            }
        }
        if (at + 1 >= lines.size() || lines[at + 1] != QStringLiteral("```")) {
            i = at;
            continue; // commands to type, with no output shown
        }
        example.OutputFirst = at + 2;
        for (at = example.OutputFirst; at < lines.size() && lines[at] != QStringLiteral("```");
             ++at) {
            example.Output += lines[at] + u'\n';
        }
        example.OutputEnd = at;
        examples.push_back(example);
        i = at;
    }
    return examples;
}

// The output of a command as the README writes it: `build/cli/` is the
// build's folder of the programs, the user's zone and language are UTC and
// English, and no settings file chooses another language, so that only the
// example's own options count.
QString RunExample(const QString& command) {
    QString line = command;
    line.replace(QStringLiteral("build/cli/"),
                 QFileInfo(QStringLiteral(TIDORA_TIDES_PATH)).absolutePath() + u'/');
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), ChildHome());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), ChildHome());
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANG"));
    environment.remove(QStringLiteral("LANGUAGE"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line});
    EXPECT_TRUE(process.waitForFinished(-1)) << command.toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << command.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << command.toStdString() << "\n"
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(ReadmeExamples, PrintWhatTheProgramsPrint) {
#ifdef _WIN32
    GTEST_SKIP() << "the examples are POSIX shell command lines; the commands' output is compared "
                    "with the Linux build's apart";
#endif
    QFile file(QStringLiteral(TIDORA_README_PATH));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    file.close();
    const std::vector<TExample> examples = Examples(lines);
    // The table's and the tide predictions' sections show some at least.
    ASSERT_GE(examples.size(), 3U);
    const bool update = qEnvironmentVariableIsSet("TIDORA_UPDATE_README");
    // From the last, so that a rewritten block leaves the indices of the
    // earlier ones as they are.
    for (auto example = examples.rbegin(); example != examples.rend(); ++example) {
        QString output;
        for (const QString& command : example->Commands) {
            ASSERT_TRUE(command.startsWith(QStringLiteral("build/cli/tidora-")))
                << "README.md: an example's command runs one of build/cli/tidora-*: "
                << command.toStdString();
            output += RunExample(command);
        }
        if (update) {
            QStringList written = output.split(u'\n');
            if (!written.isEmpty() && written.back().isEmpty()) {
                written.removeLast();
            }
            lines.remove(example->OutputFirst, example->OutputEnd - example->OutputFirst);
            for (qsizetype i = 0; i < written.size(); ++i) {
                lines.insert(example->OutputFirst + i, written[i]);
            }
            continue;
        }
        EXPECT_EQ(output.toStdString(), example->Output.toStdString())
            << "README.md line " << example->OutputFirst << ": the output shown for\n  "
            << example->Commands.join(QStringLiteral("\n  ")).toStdString()
            << "\nis not what the programs print now. Put their output (the first value "
               "above) in the block, or run this test with TIDORA_UPDATE_README=1 set to "
               "write every example's output into README.md; review the difference before "
               "committing it.";
    }
    if (update) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join(u'\n').toUtf8());
    }
}

} // namespace
