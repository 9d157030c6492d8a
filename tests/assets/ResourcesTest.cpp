/*
 * Checks that the code and the resource folder agree, and that the resources work once loaded. The
 * first test scans the sources as plain text: a literal that is a whole file name must exist, and
 * one that is the beginning of a name must match an entry of kFamilies, whose expansions must
 * exist too. The other tests walk the resource folder by file ending: scenes are played and their
 * labels checked, particle files must emit, and pictures must decode along with the half-size copy
 * inside them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Parse.h"
#include "engine/nodes/Label.h"
#include "engine/particles/Particles.h"
#include "engine/resources/Files.h"
#include "engine/scene/Scene.h"
#include "platform/BigEndian.h"
#include "platform/PlainPng.h"
#include "player/Player.h"
#include "player/ResourceRoot.h"

namespace tansyfold {
namespace {

namespace fs = std::filesystem;

/// The names that the code puts together. A recipe's are left out: playing it meets every one.
const std::vector<std::string> kFamilies{
    "QX/CK/shicai_xuqiu/xuqiusucai_{1-17}.png",
    "QX/CT/chuanghu/chuanghu_{1-3}.png",
    "QX/CT/dimian/dimian_{1-3}.png",
    "QX/CT/ditan/ditan_{1-3}.png",
    "QX/CT/hui/tiepai_caishi_{1-11}.png",
    "QX/CT/penzai/penzai_{1-3}.png",
    "QX/CT/qiangmian/qiangmian_{1-3}.png",
    "QX/CT/tiepai_caishi_{1-11}.png",
    "QX/CT/yizi/yizi_{1-3}.png",
    "QX/CT/zhuozi/zhuozi_{1-3}.png",
    "QX/MC/chitang_{1-3}.png",
    "QX/MC/dongwuchuchong/dongwushenti_{1-7}.png",
    "QX/MC/shangsuopai_{erji,sanji,siji,wuji,300jin,500jin,600jin,800jin}.png",
    "QX/MC/zhalan_{1-3}_{1-2}.png",
    "QX/QX/nongtian_{1-3}.png",
    "QX/QX/zhongzhi_{tudou,huanggua,huluobo,shengcai,yangcong,xilanhua}_{1-3}.png",
    "QX/QX/zhongzhi_{pingguo,chengzi,caomei,putao}_{1-3}.png",
    "QX/UI/caidan/caidan_shangsuo_{1-11}.png",
    "QX/UI/caidan/caishi_kaiqi_{1-11}.png",
    "QX/UI/chengjiu/jiangpai_{1-3}.png",
    "QX/UI/xuqiu/xuqiu_{1-11}.png",
    "QX/UI/zhuangxiu/xuanxiang_{1-7}_{1-3}.png",
    "collect/card_{0-12}.png",
    "language/language_{zhongwen,yingyu,alaboyu,putaoyayu,xibanyayu,yuenanyu,yinniyu}.xml",
    "language/language_{eyu,fayu,hanyu,riyu,taiyu,deyu}.xml",
    "mainbtn_{set_on,set_off,home,music_on,music_off,next,save,common,map}.png",
    "moregames/{1-7}.png",
    "particle/huanzhuang/particle_{da,x}{1-3}.plist",
    "particle/wancheng/particle_wancheng{1-3}.plist",
    "pingfen_res/w_yingwen_{1-4}.png",
    "qx_csb/MC_{ji,muji,nainiu,niu,xia,yu,zhu}_animate.csb",
    "qx_csb/REN_{1-6}_{beimian,chi,zhengmian,zuo_tui,zuoxia}.csb",
    "qx_csb/ui_caidan_{zuofan,youfan}_anim_{1-2}.csb",
};

// Replaces the first brace group by each of its choices and leaves the later groups to the
// recursion, so zhalan_{1-3}_{1-2}.png gives six names, from zhalan_1_1.png to zhalan_3_2.png. A
// name without braces comes back alone, which ends the recursion. Groups cannot be nested, since
// the first closing brace ends the group.
std::vector<std::string> expand(const std::string& family) {
    const std::size_t open = family.find('{');
    if (open == std::string::npos) return {family};
    const std::size_t close = family.find('}');
    const std::string inner = family.substr(open + 1, close - open - 1);

    std::vector<std::string> choices;
    if (const auto range = split(inner, "-"); range.size() == 2) {
        // stoi stops at the dash, so for "1-17" it reads 1. Both ends are included: {0-12} gives
        // thirteen names.
        for (int n = std::stoi(inner); n <= parseNumber(range[1]); ++n) choices.push_back(std::to_string(n));
    } else {
        for (const std::string_view choice : split(inner, ",")) choices.emplace_back(choice);
    }
    std::vector<std::string> names;
    for (const std::string& choice : choices) {
        for (const std::string& rest : expand(family.substr(close + 1))) {
            names.push_back(family.substr(0, open) + choice + rest);
        }
    }
    return names;
}

/// Paths from `root`.
std::vector<std::string> filesUnder(const fs::path& root, std::string_view ending) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root);
        // An empty ending matches any name, which is how the first test gets the whole source
        // tree.
        if (entry.is_regular_file() && name.ends_with(ending)) files.push_back(name);
    }
    return files;
}

/// The string literals of a source file that are neither added to something nor a format.
std::vector<std::string> leadingLiterals(const fs::path& source) {
    std::ifstream file(source);
    const std::string code{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::string> literals;
    // After a skipped quote the search goes on from the very next one, but after a complete
    // literal it goes on behind its closing quote, which would otherwise be taken for an opening
    // one.
    for (std::size_t open = code.find('"'); open != std::string::npos; open = code.find('"', open + 1)) {
        // On the first line of the file rfind finds nothing, and adding 1 to npos wraps to 0, the
        // right start.
        const std::size_t line = code.rfind('\n', open) + 1;
        const std::size_t close = code.find_first_of("\"\n", open + 1);
        const std::string before = code.substr(line, open - line);
        if (before.starts_with("#include") || before.find("//") != std::string::npos || code[close] != '"')
            continue;
        const std::string literal = code.substr(open + 1, close - open - 1);
        // Looks back over spaces and line breaks, so a plus sign at the end of the previous line
        // counts as well. From "QX/UI/" + name + ".png" the first literal is kept and the last is
        // dropped.
        const bool continues = code[code.find_last_not_of(" \n", open - 1)] == '+';
        if (!continues && literal.find('{') == std::string::npos) literals.push_back(literal);
        open = close;
    }
    return literals;
}

bool isWholeFileName(const std::string& literal) {
    // A bare ".png" has no extension for std::filesystem, which takes it for a name that begins
    // with a dot, so such a suffix is not looked up as a file. A suffix such as "_1.png" is ruled
    // out by its underscore below.
    const std::string extension = fs::path(literal).extension();
    const auto known = {".png", ".csb", ".mp3", ".plist", ".xml", ".json"};
    return !literal.starts_with('_') && std::ranges::count(known, extension) > 0;
}

// The literal must be the start of a listed pattern, as "QX/CT/yizi/yizi_" is of
// "QX/CT/yizi/yizi_{1-3}.png". One that contains "CF" passes without being listed.
bool beginsAFamily(const std::string& literal) {
    const auto beginsSo = [&literal](const std::string& family) { return family.starts_with(literal); };
    return literal.find("CF") != std::string::npos || std::ranges::any_of(kFamilies, beginsSo);
}

TEST(Resources, EveryFileThatTheCodeNamesIsThere) {
    Player player;
    int named = 0;
    const fs::path sources = fs::path(sourceRoot()) / "src";
    for (const std::string& source : filesUnder(sources, "")) {
        // The dress-up renderer has no screen, and so no art.
        if (source.starts_with("game/tools/")) continue;
        for (const std::string& literal : leadingLiterals(sources / source)) {
            // A whole name can be looked up at once. A prefix that ends in an underscore gets its
            // rest at run time, so a new one in the code needs a new entry in kFamilies, and the
            // loop at the end then checks its files.
            if (isWholeFileName(literal)) {
                ++named;
                EXPECT_TRUE(stage().files().exists(literal)) << literal << " in " << source;
            } else if (literal.ends_with('_') &&
                       (literal.starts_with("QX/") || literal.starts_with("qx_csb/"))) {
                EXPECT_TRUE(beginsAFamily(literal)) << literal << " in " << source << " is not listed above";
            }
        }
    }
    // A scan that found nothing would let the checks above pass without testing anything.
    EXPECT_GT(named, 200) << "the sources were not read";

    for (const std::string& family : kFamilies) {
        for (const std::string& name : expand(family)) EXPECT_TRUE(stage().files().exists(name)) << name;
    }
}

// Checks the node itself and then its whole subtree, so a label is found at any depth.
void expectLegible(Node& node, const std::string& file) {
    if (const Label* label = node.as<Label>()) {
        EXPECT_EQ(label->metrics().missingGlyphs, 0) << label->text() << " in " << file;
        EXPECT_TRUE(label->metrics().fits) << label->text() << " in " << file;
    }
    for (Node* child : node.children()) expectLegible(*child, file);
}

// Whatever fails to load in these two is logged, and that fails the test.

TEST(Resources, EverySceneFileLoadsAndPlaysWithItsWordsInPlace) {
    Rig rig;
    const std::vector<std::string> files = filesUnder(resourceRoot(), ".csb");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        Scene& scene = stage().root().add<Scene>(file);
        expectLegible(scene, file);
        scene.play(false);
        // A scene of length 3 is given 3 and one frame more, to get past its end; one of length 60
        // is cut off after 10 and a frame, to bound the time the test takes.
        rig.wait(std::min(scene.length(), 10.f) + Rig::kFrame);
        scene.remove();
    }
}

TEST(Resources, EveryParticleFileEmits) {
    Rig rig;
    for (const std::string& file : filesUnder(resourceRoot(), ".plist")) {
        const Particles& particles = stage().root().add<Particles>(file);
        EXPECT_TRUE(rig.waitUntil([&particles] { return particles.count() > 0; }, 2)) << file;
    }
}

/// The PNG file in the haLF chunk of a picture; empty when it has none.
std::string_view halfSizeIn(std::string_view file) {
    // A PNG has 8 bytes of signature, then chunks of a 4-byte length, a 4-byte type, the data and
    // a 4-byte checksum; hence the step of 12 + length. A first chunk with 13 bytes of data puts
    // the next at 8 + 25 = 33. The condition makes sure that length and type can be read.
    for (std::size_t at = 8; at + 8 <= file.size();) {
        const std::size_t length = bigEndian(file, at, 4);
        if (file.substr(at + 4, 4) == "haLF") return file.substr(at + 8, length);
        at += 12 + length;
    }
    return {};
}

// libpng, which reads any other kind, takes three times as long.
TEST(Resources, EveryPictureAndItsHalfSizeAreReadTheQuickWay) {
    const std::vector<std::string> files = filesUnder(resourceRoot(), ".png");
    ASSERT_FALSE(files.empty());
    for (const std::string& name : files) {
        const fs::path path = fs::path(resourceRoot()) / name;
        std::string bytes(fs::file_size(path), '\0');
        std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        EXPECT_TRUE(decodePlainPng(bytes)) << name;
        // This is a view into the bytes above, so they must stay alive and unchanged while it is
        // used.
        const std::string_view half = halfSizeIn(bytes);
        EXPECT_TRUE(!half.empty() && decodePlainPng(half)) << "the half size of " << name;
    }
}

}  // namespace
}  // namespace tansyfold
