#include <gmock/gmock.h>

#include "pipeline/Bakery.h"

namespace tansyfold {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(Mistakes, StopTheBuildWithFileAndLine) {
    struct Case {
        std::string file, secondLine, complaint;
    };
    const std::string art = "art/x.svg", scenes = "scenes/x.xml", sounds = "sounds/x.xml";
    const auto picture = [](const std::string& svg) { return "<picture path='x.png'>" + svg + "</picture>"; };
    const auto scene = [](const std::string& nodes) {
        return "<scene path='x.csb' size='9 9'>" + nodes + "</scene>";
    };
    const auto sound = [](const std::string& layers) { return "<sound path='x.mp3'>" + layers + "</sound>"; };
    // The complaints are fragments of the messages, enough to tell one mistake from another. Pairs
    // of cases reach the same rule from two sides: a clip without a name and two clips sharing one
    // are both told to have a name of its own. In the last tune the middle bar holds 7 units
    // between neighbours of 8.
    const Case cases[] = {
        {art, "<g></h>", "bad XML"},
        {art, "<g x='1' x='2'/>", "'x' is given twice"},
        {art, "<include file='lib/no.svg'/>", "no file"},
        {art, "<apply template='no'/>", "unknown template 'no'"},
        {art, "<template name='t'/><apply template='t' no='1'/>", "no parameter 'no'"},
        {art, "<template name='t'/><template name='t'/>", "already defined"},
        {art, "<template name='t'><apply template='t'/></template><apply template='t'/>", "without end"},
        {art, "<for var='i' from='0' to='1' step='0'/>", "never ends"},
        {art, "<for var='i' from='0' to='4' stpe='2'/>", "<for> has no 'stpe'"},
        {art, "<if test='1' else='2'/>", "<if> has no 'else'"},
        {art, "<pictrue path='x.png'/>", "<pictrue> is not"},
        {art, picture("<circle r='5'/><elipse rx='5' ry='3'/>"), "<elipse> is not"},
        {art, "<g x='${no}'/>", "unknown variable 'no'"},
        {art, picture("<use href='#no'/>"), "unknown id 'no'"},
        {art, picture("<circle r='5' style='fill:url(#no)'/>"), "unknown id 'no'"},
        {art, "<defs><g id='a'/><g id='a'/></defs>", "id 'a' is already used"},
        {art, picture("<circle r='5' fill='none'/>"), "is empty"},
        {art, "<picture path='x.png' box='0 0 5'/>", "a box is"},
        {art, "<picture path='../x.png'/>", "is not a path"},
        {art, "<picture path='dot.png'><circle r='1'/></picture>", "already defined at art/dot.svg:1"},
        {scenes, scene("<node colour='#fff'/>"), "colour"},
        {scenes, scene("<sprite picture='no.png'/>"), "no.png is not defined"},
        {scenes, scene("<sprite><keys picture='0: dot.png; 1: no.png step'/></sprite>"),
         "no.png is not defined"},
        {scenes, scene("<embed scene='no.csb'/>"), "no.csb is not defined"},
        {scenes, scene("<embed scene='x.csb'/>"), "embeds itself"},
        {scenes, scene("<text>Hello</text>"), "stray text"},
        {scenes, scene("<keys opacity='0: 1'><node/></keys>"), "has no children"},
        {scenes, scene("<clip from='0' to='1'/>"), "name of its own"},
        {scenes, scene("<clip name='a' from='0' to='1'/><clip name='a' from='1' to='2'/>"),
         "name of its own"},
        {scenes, scene("<clip name='a' from='1' to='0'/>"), "ends before it begins"},
        {scenes, scene("<clip name='a' from='0' to='1' loop='true'/>"), "loop"},
        {scenes, scene("<text text='caf\xe9'/>"), "not UTF-8"},
        {"data/x.xml", "<page></pgae>", "bad XML"},
        {"particles/x.xml", "<particles path='x.plist' pictures='dot.png' sped='1'/>", "sped"},
        {"particles/x.xml", "<particles path='x.plist' pictures='dot.png no.png'/>", "no.png is not defined"},
        {sounds, sound("<synth wave='0.1 sine 440' gian='1'/>"), "gian"},
        {sounds, sound("<synth wave='0.1 sine 440' effects='wobble'/>"), "sox failed"},
        {sounds, sound("<synth wave='0.1 sine 440' effects='vol 0'/>"), "silent"},
        {sounds, sound("<tune instrument='0' meter='4/4'>C8 | C7 | C8 |</tune>"), "Bar"},
    };
    for (const Case& each : cases) {
        // A new Bakery for each case keeps a faulty source from stopping the cases after it.
        Bakery bakery;
        // Gives each case a sound picture to refer to, so dot.png is known and only no.png is not.
        // It also holds the first definition in the case that defines dot.png again, and being
        // earlier in the alphabet it is baked first.
        bakery.write("art/dot.svg", "<svg><picture path='dot.png'><circle r='1'/></picture></svg>");
        bakery.write(each.file, "<root>\n" + each.secondLine + "\n</root>");
        // The prefix names the faulty file, so a complaint about dot.svg would not pass.
        EXPECT_THAT(bakery.build(), AllOf(StartsWith(each.file + ":2: error: "), HasSubstr(each.complaint)))
            << each.secondLine;
    }
}

TEST(Mistakes, InSourcesThatAreNotXmlHaveTheirLineToo) {
    struct Case {
        std::string file, text, complaint;
    };
    const Case cases[] = {
        {"strings/x.txt", "a = 1\nb 2\n", "key = text"},
        {"strings/x.txt", "a = 1\na = 2\n", "given twice"},
        {"strings/x.txt", "a = 1\nb = caf\xe9\n", "not UTF-8"},
        {"data/x.json", "{\n\"a\": 1 \"b\": 2\n}", "bad JSON"},
    };
    for (const Case& each : cases) {
        Bakery bakery;
        bakery.write(each.file, each.text);
        EXPECT_THAT(bakery.build(), AllOf(StartsWith(each.file + ":2: error: "), HasSubstr(each.complaint)));
    }
}

TEST(Mistakes, InATemplateNameBothItsLineAndTheOneThatAppliedIt) {
    Bakery bakery;
    bakery.write("scenes/lib/t.xml",
                 "<scenes><template name='t' at=''>\n<node at='${at}'/></template></scenes>");
    bakery.write("scenes/x.xml", R"(<scenes><include file="lib/t.xml"/><scene path="x.csb" size="9 9">
                                      <apply template="t" at="1 2"/>
                                      <apply template="t" at="here"/></scene></scenes>)");
    EXPECT_THAT(bakery.build(),
                AllOf(StartsWith("scenes/lib/t.xml:2:"), HasSubstr("applied at scenes/x.xml:3")));
}

}  // namespace
}  // namespace tansyfold
