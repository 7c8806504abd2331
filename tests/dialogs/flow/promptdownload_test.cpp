// A prompt laid out by the prompt rules goes to the hub with its text in the
// string pool and its layout flags in the code, and a saved file gives it
// back unchanged.
#include <gtest/gtest.h>

#include "defaultstate.h"
#include "dialogs/flow/promptrules.h"
#include "files/programfile.h"
#include "linecode/linecode.h"
#include "model/units.h"

namespace kav {
namespace {

TEST(PromptDownload, PoolBytesAndFlagsMatchTheLayoutAndTheFileKeepsIt) {
  AppState st;
  test::DefaultState(st);
  st.CurLine = 4;
  const PromptRules rules;
  for (int kind : {kWaitEnterJog, kMenu}) {
    PromptFields f = rules.Load(st.Prog[4], st);
    f.kind = kind;
    f.keyUsed[0] = true;
    f.text = "THE QUICK BROWN FOXES JUMP OVER THE LAZY DOG AND THE " + QString(20, u'X') + " CAT\r\nEND";
    ASSERT_TRUE(rules.CheckAll(f, st).ok);
    st.Prog[4].InstType = rules.Type(f);
    rules.Store(f, st.Prog[4], st);
    const PromptLayout l = PromptRules::Layout(f);
    ASSERT_EQ(st.Prog[4].MsgText, l.stored);

    st.StringPool.clear();
    st.PoolLen = 0;
    const HubLineCode code = Compile(st, 4);
    EXPECT_EQ(st.StringPool, l.stored.toLatin1() + char(0xFF));
    const int flags = kind == kMenu ? static_cast<uint8_t>(code[12]) : static_cast<uint8_t>(code[4]);
    int want = (l.flags.padded[0] ? 1 : 0) | (l.flags.spaceEaten[0] ? 2 : 0) | (l.flags.padded[1] ? 4 : 0) |
               (l.flags.spaceEaten[1] ? 8 : 0);
    if (kind == kMenu) want |= (l.flags.padded[2] ? 16 : 0) | (l.flags.spaceEaten[2] ? 32 : 0);
    EXPECT_EQ(flags, want) << kind;
    EXPECT_NE(want, 0);

    const QByteArray file = ProgramFile::Write(st);
    const qsizetype firstEnd = file.indexOf('\n') + 1;
    const auto back = ProgramFile::Read(QByteArrayView(file).sliced(firstEnd),
                                        VersionNumber(QString::fromLatin1(file.left(firstEnd).trimmed())).value_or(0), st.Axes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->lines[4], st.Prog[4]) << kind;
  }
}

}  // namespace
}  // namespace kav
