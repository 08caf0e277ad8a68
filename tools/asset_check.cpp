// Checks the game's assets before anyone plays them: every scene and template
// builds, every template, atlas, sprite name, tag and method name they refer
// to exists, every talk table has CR LF line ends and full rows and names
// stills, sounds and fades that exist, and every sound a screen or story script
// registers has a clip in the assets or the drawn folder.
//
// The room views are checked against the canvas, the stage's methods and the
// story scripts (scenes/ beside the assets folder, or --scripts DIR): a hotspot
// a script's tap table expects or a view child it names must exist in a view.
//
//   asset_check [ASSETS_DIR] [--scripts DIR] [--drawn DIR] [--names] [--placeholders]
//       exit 0 when clean, 1 with one line per problem; --names also lists,
//       per view, each child with the scripts that name it; --placeholders
//       lists the pictures that neither the assets nor the drawn folder
//       (what the build drew, by default this build's) holds
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/MyCSV.h"
#include "core/SoundUser.h"
#include "engine/Engine.h"
#include "engine/media/Atlas.h"
#include "engine/platform/Log.h"
#include "engine/platform/NumberText.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneBuilder.h"
#include "menus/GalleryStillTemplates.h"
#include "stage/EndingArchiveTemplates.h"
#include "stage/ItemTable.h"
#include "stage/StageTemplates.h"
#include "stage/StgBase.h"
#include "stage/ItemManager.h"
#include "tools/TapOverlap.h"
#include "tools/ViewCheck.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Cells the talk window reads on every line.
constexpr std::size_t talkCellsPerRow = 15;
// Columns count from 0, so the marker is the seventh cell. Each of these columns must stay below
// talkCellsPerRow, or a row that passes the length check could still lack the cell.
constexpr std::size_t talkMarkerColumn = 6;
constexpr std::size_t talkStillColumn = 7;
constexpr std::size_t talkMusicColumn = 8;
constexpr std::size_t talkSoundColumn = 9;
constexpr std::size_t talkFadeColumn = 11;
// The music cell that stops the music.
constexpr const char* stopMusic = "no";

// Tags the game's code looks objects up by; some scene or template must carry each.
const std::vector<std::string> tagsTheCodeNeeds = {"AppManager", "SceneManager", "ItemIcon",
                                                   "ItemSelect", "ZmItem"};

// Button target kinds that find their object by tag.
std::string tagOfTarget(int target) {
    switch (target) {
        case 0:
            return "AppManager";
        case 1:
            return "SceneManager";
        case 2:
            return "SocialManager";
        case 6:
            return "BgScript";
        // Other kinds give an empty tag, which checkComponent takes to mean that there is no tag
        // to look for.
        default:
            return {};
    }
}

// Walks the assets and gathers tags, missing pictures and problems in its members. Problems are
// collected rather than thrown, so one bad asset does not hide the next. Checks that need the
// complete picture, such as the one for tags, run after the walks.
class AssetCheck {
public:
    // Both lambdas capture `this` while components_ and problems_ are not yet constructed, as they
    // are declared after views_. That holds because ViewCheck's constructor just stores them; they
    // must not be called before this constructor's body.
    AssetCheck(engine::Engine& engine, std::map<std::string, asset_check::ScriptNames> scripts)
        : engine_(engine),
          views_(engine.resources(), [this](const std::string& m) { return stageHas(m); }, std::move(scripts),
                 [this](const std::string& where, const std::string& what) { problem(where, what); }) {
        collectMethodNames();
    }

    // The order matters for the tags: checkTags compares two sets that the walks over scenes and
    // templates fill, so it must follow all of them.
    void run() {
        const fs::path root = engine_.resources().assetsDir();
        for (const fs::path& file : filesUnder(root, ".json")) {
            // The generic form has forward slashes on every platform, which the prefix tests below
            // rely on.
            const std::string relative = fs::relative(file, root).generic_string();
            // Atlas descriptions end in ".json" as well but are not templates; sprites lead to
            // them by way of atlasAt.
            if (relative.ends_with(".atlas.json")) continue;
            const std::string path =
                relative.substr(0, relative.size() - std::string(".json").size());
            if (path.starts_with("Data/")) continue;
            if (path.starts_with("Scenes/")) {
                // Scenes are loaded by bare name, so "Scenes/Game" is passed on as "Game".
                checkScene(path.substr(std::string("Scenes/").size()));
            } else {
                checkTemplate(path);
            }
        }
        // These paths come from lists in the code, so the folder walk need not have met them. If
        // it has, checkTemplate skips the second visit.
        for (const std::string& path : stage::stageTemplatePaths()) checkTemplate(path);
        for (const std::string& path : stage::endingAndArchiveTemplatePaths()) checkTemplate(path);
        for (const std::string& path : galleryStillTemplatePaths()) checkTemplate(path);
        for (const fs::path& file : filesUnder(root / "CSV", ".csv")) checkTalkTable(file);
        checkItemTable();
        checkTags();
        checkRegisteredSounds();
        std::vector<std::string> zooms;
        // Just the stem goes into the path, so zooms are expected directly in ZmBg.
        for (const fs::path& file : filesUnder(root / "ZmBg", ".json"))
            zooms.push_back("ZmBg/" + file.stem().string());
        views_.run(zooms);
        checkTapOverlaps(root);
    }

    void listNames(std::ostream& out) const { views_.listNames(out); }

    const std::vector<std::string>& problems() const { return problems_; }
    const std::set<std::string>& placeholders() const { return placeholders_; }

private:
    // A missing folder yields an empty list, not an error. The extension is compared as a suffix
    // of the whole path, so ".json" also finds "x.atlas.json", and callers that do not want those
    // filter them out.
    static std::vector<fs::path> filesUnder(const fs::path& dir, const std::string& extension) {
        std::vector<fs::path> files;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) return files;
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
            if (entry.is_regular_file() && entry.path().string().ends_with(extension))
                files.push_back(entry.path());
        }
        // Directory iteration has no fixed order. Sorting keeps the problem lines in the same
        // order from run to run.
        std::sort(files.begin(), files.end());
        return files;
    }

    // Every method name any registered component answers to.
    void collectMethodNames() {
        // One instance of each registered type is made and kept, since methods and sounds are
        // asked of objects. A type whose create gives nothing is left out and so answers to no
        // method.
        for (const std::string& type : engine::ComponentRegistry::names()) {
            if (auto component = engine::ComponentRegistry::create(type))
                components_.push_back(std::move(component));
        }
    }

    // Either extension is enough.
    bool hasSound(const std::string& name) const {
        return engine_.resources().locate("Audio/" + name, {".ogg", ".wav"}).has_value();
    }

    // A registered sound without a clip plays as silence, so nobody would notice.
    void checkRegisteredSounds() {
        // Grouped by sound, so a clip missing for many components gives one problem line and not
        // one for each of them.
        std::map<std::string, std::vector<std::string>> registrants;
        for (const auto& component : components_) {
            // Finds the components that are also sound users; the cast gives null for the others.
            const auto* user = dynamic_cast<const SoundUser*>(component.get());
            if (user == nullptr) continue;
            for (std::string_view name : user->registeredSounds())
                registrants[std::string(name)].push_back(std::string(component->typeName()));
        }
        constexpr std::size_t namedRegistrants = 3;
        for (const auto& [name, types] : registrants) {
            if (hasSound(name)) continue;
            std::string who;
            // Names at most three: five registrants A to E read "A, B, C and 2 more", while
            // exactly three get no ending.
            for (std::size_t i = 0; i < types.size() && i < namedRegistrants; ++i) who += (i ? ", " : "") + types[i];
            if (types.size() > namedRegistrants) who += " and " + std::to_string(types.size() - namedRegistrants) + " more";
            problem("Audio/" + name, "registered by " + who + ", has no clip");
        }
    }

    // The loose test, used for all buttons and animations: any component type may have the method,
    // whether or not the button's target would be of that type. stageHas is the stricter one.
    bool someComponentHas(const std::string& method) const {
        return std::any_of(components_.begin(), components_.end(),
                           [&](const auto& c) { return c->methods().find(method) != nullptr; });
    }

    // Counts only components derived from StgBase, so a method that just some other component has
    // does not satisfy a view's button.
    bool stageHas(const std::string& method) const {
        return std::any_of(components_.begin(), components_.end(), [&](const auto& c) {
            return dynamic_cast<const stage::StgBase*>(c.get()) != nullptr && c->methods().find(method) != nullptr;
        });
    }

    void problem(const std::string& where, const std::string& what) {
        problems_.push_back(where + ": " + what);
    }

    void checkScene(const std::string& name) {
        // An empty text means that the scene builds. After an error the walk is left out, because
        // it uses the document without testing that it loaded.
        if (std::string error = engine::SceneBuilder::check(engine_, name, true); !error.empty()) {
            problem("Scenes/" + name, error);
            return;
        }
        const auto doc = engine_.resources().loadScene(name);
        for (const Json& object : (*doc)["objects"]) walk(object, "Scenes/" + name);
    }

    void checkTemplate(const std::string& path) {
        // Marking the path before walking it does two things: a template used in many places is
        // checked and reported once, and templates that refer to each other in a circle do not
        // recurse without end.
        if (!checkedTemplates_.insert(path).second) return;
        if (std::string error = engine::SceneBuilder::check(engine_, path, false); !error.empty()) {
            problem(path, error);
            return;
        }
        // The pointer returned by loadTemplate lives until the end of this statement, which covers
        // the whole walk.
        walk(*engine_.resources().loadTemplate(path), path);
    }

    // The array under `key`, or an empty one; a reference into the document either way.
    static const Json& listAt(const Json& object, const char* key) {
        // Static, so the returned reference stays valid after the call. The key is tested first
        // because operator[] on a const Json must not be given a missing key.
        static const Json none = Json::array();
        return object.contains(key) && object[key].is_array() ? object[key] : none;
    }

    void walk(const Json& object, const std::string& file) {
        const std::string where = file + " (" + object.value("name", std::string("?")) + ")";
        if (object.contains("tag")) tagsCarried_.insert(object["tag"].get<std::string>());
        // Problems inside the referenced template are filed under its own path, not under the
        // object that uses it.
        if (object.contains("template")) checkTemplate(object["template"].get<std::string>());
        const Json& components = listAt(object, "components");
        // The Sprite is looked up in a pass of its own, as a SpriteAnimation may be listed before
        // it and needs its atlas. If there are several, the last one counts.
        const Json* sprite = nullptr;
        for (const Json& component : components) {
            if (component.value("type", std::string()) == "Sprite") sprite = &component;
        }
        for (const Json& component : components) checkComponent(component, sprite, where);
        for (const Json& child : listAt(object, "children")) walk(child, file);
    }

    void checkComponent(const Json& component, const Json* sprite, const std::string& where) {
        const std::string type = component.value("type", std::string());
        if (type == "Sprite") checkSprite(component, where);
        if (type == "SpriteAnimation" && sprite != nullptr) checkFrames(component, *sprite, where);
        if (type == "BtnMng") {
            checkMethod(component.value("sMethod", std::string()), where);
            // Without a "target" the kind is 0, so such a button makes "AppManager" a tag that
            // some object must carry. The tag is just noted here, since its carrier may turn up in
            // a later file.
            if (std::string tag = tagOfTarget(component.value("target", 0)); !tag.empty())
                tagsTargeted_.insert(tag);
        }
        if (type == "Button") checkMethod(component.value("method", std::string()), where);
        // Applies to any component with this key, whatever its type.
        if (component.contains("onFinishedMethod"))
            checkMethod(component["onFinishedMethod"].get<std::string>(), where);
        if (type == "GameManager") checkCharacterAtlases(component, where);
    }

    // An empty method name is accepted as a button that calls nothing.
    void checkMethod(const std::string& method, const std::string& where) {
        if (!method.empty() && !someComponentHas(method))
            problem(where, "no component answers to method \"" + method + "\"");
    }

    // Reports a missing atlas itself and returns null, so callers test the pointer just to skip
    // further checks.
    std::shared_ptr<const engine::Atlas> atlasAt(const std::string& path,
                                                 const std::string& where) {
        auto atlas = engine::loadAtlas(path);
        if (!atlas) problem(where, "no atlas \"" + path + "\"");
        return atlas;
    }

    void checkSprite(const Json& sprite, const std::string& where) {
        const std::string atlasPath = sprite.value("atlas", std::string());
        const std::string name = sprite.value("spriteName", std::string());
        // Without an atlas the sprite shows a single picture, so there is no sprite name to look
        // up.
        if (atlasPath.empty()) {
            notePicture(sprite.value("picture", std::string()));
            return;
        }
        auto atlas = atlasAt(atlasPath, where);
        if (atlas) notePicture(atlas->picture());
        if (atlas && !name.empty() && atlas->find(name) == nullptr) {
            problem(where, "atlas \"" + atlasPath + "\" has no sprite \"" + name + "\"");
        }
    }

    // Pictures may be missing while the art is not done: they draw as labelled boxes.
    void notePicture(const std::string& picture) {
        if (picture.empty()) return;
        // Goes to a set apart from the problems: a missing picture is counted once however many
        // sprites use it, and does not change the exit code.
        if (!engine_.resources().locate(picture, {".png", ".jpg", ".jpeg", ".bmp"}))
            placeholders_.insert(picture);
    }

    void checkFrames(const Json& animation, const Json& sprite, const std::string& where) {
        const std::string atlasPath = sprite.value("atlas", std::string());
        const auto frames = animation.value("frames", std::vector<std::string>{});
        // Frame names are looked up in the atlas of the object's Sprite; without an atlas or
        // frames there is nothing to compare.
        if (atlasPath.empty() || frames.empty()) return;
        auto atlas = atlasAt(atlasPath, where);
        for (const std::string& frame : frames) {
            if (atlas && atlas->find(frame) == nullptr)
                problem(where, "atlas \"" + atlasPath + "\" has no frame \"" + frame + "\"");
        }
    }

    // The character pictures the talk lines name live in these atlases.
    void checkCharacterAtlases(const Json& manager, const std::string& where) {
        for (const auto& [key, value] : manager.items()) {
            if (!key.starts_with("charaAtlas") && !key.starts_with("iconAtlas")) continue;
            // The number in the key selects the frames: "charaAtlas12" needs names starting with
            // "chara12_eye_", and "iconAtlas3" needs "w_chara3_eye_".
            const std::string number = key.substr(key.find_first_of("0123456789"));
            const std::string prefix = key.starts_with("chara") ? "chara" : "w_chara";
            auto atlas = atlasAt(value.get<std::string>(), where);
            if (atlas) notePicture(atlas->picture());
            if (atlas && atlas->namesStartingWith(prefix + number + "_eye_").empty()) {
                problem(where, key + " \"" + value.get<std::string>() + "\" has no eye frames");
            }
        }
    }

    void checkTalkTable(const fs::path& file) {
        const std::string where = "CSV/" + file.filename().string();
        bool ok = false;
        const std::string text = engine::readFileBytes(file, ok);
        if (!ok) {
            problem(where, "cannot be read");
            return;
        }
        // Skips a UTF-8 byte order mark, which would otherwise become part of the first cell.
        std::size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        int lineNumber = 0;
        while (start < text.size()) {
            ++lineNumber;
            const std::size_t end = text.find('\n', start);
            // With no LF left there is no end to cut the line at, so it is reported and its cells
            // are not examined.
            if (end == std::string::npos) {
                problem(where + ":" + std::to_string(lineNumber),
                        "the last line does not end in CR LF");
                return;
            }
            // The first test covers an empty line, where text[end - 1] would be the LF of the line
            // before, or lie before the start of the text.
            if (end == start || text[end - 1] != '\r')
                problem(where + ":" + std::to_string(lineNumber), "line ends in LF without CR");
            const std::string_view line(text.data() + start, end - start);
            // With its CR the line ends its last cell, so an empty last column still counts.
            const std::size_t cells = MyLib::MyCSV::SplitCsvLine(line).size();
            if (cells < talkCellsPerRow) {
                problem(where + ":" + std::to_string(lineNumber),
                        std::to_string(cells) + " cells, the talk window reads " +
                            std::to_string(talkCellsPerRow));
            }
            checkTalkLineNames(MyLib::MyCSV::SplitCsvLine(line), where + ":" + std::to_string(lineNumber));
            // Steps past the LF. After a final CR LF `start` equals the size and the loop ends, so
            // no empty extra line is counted.
            start = end + 1;
        }
    }

    // The still, the music, the sound and the fade a talk line names must exist.
    void checkTalkLineNames(const std::vector<std::string>& cells, const std::string& where) {
        // A missing column reads as empty. Short rows reach this method too, and have already been
        // reported by checkTalkTable.
        const auto cell = [&](std::size_t column) { return column < cells.size() ? cells[column] : std::string(); };
        const std::string marker = cell(talkMarkerColumn);
        if (marker != "Next" && marker != "End") return;  // a heading or a note, not a line
        // An empty cell means that the line names no still.
        if (const std::string still = cell(talkStillColumn); !still.empty() && !engine_.resources().hasTemplate("Event/" + still))
            problem(where, "the still \"Event/" + still + "\" does not exist");
        for (const std::size_t column : {talkMusicColumn, talkSoundColumn}) {
            const std::string sound = cell(column);
            // "no" is a command only in the music column; in the sound column it is looked up as a
            // clip like any other name.
            if (sound.empty() || (column == talkMusicColumn && sound == stopMusic)) continue;
            if (!hasSound(sound))
                problem(where, "the sound \"Audio/" + sound + "\" does not exist");
        }
        if (const std::string fade = cell(talkFadeColumn); !fade.empty()) {
            // The cell is parsed and written out again, so different spellings of one number lead
            // to the same template name. Text that is not a number is reported without a lookup.
            const auto seconds = engine::parseFloat(fade);
            if (!seconds || !engine_.resources().hasTemplate("Common/FadeInOut" + engine::shortestText(*seconds)))
                problem(where, "no fade \"Common/FadeInOut" + fade + "\"");
        }
    }

    // The depth of the panel on the scene's root object `name`, or `fallback`.
    static int layerDepth(const Json& scene, const std::string& name, int fallback) {
        // An object with the right name but no Panel does not end the search; the fallback is
        // returned if none has one. A Panel without a depth gives the fallback as well.
        for (const Json& object : listAt(scene, "objects")) {
            if (object.value("name", std::string()) != name) continue;
            for (const Json& component : listAt(object, "components")) {
                if (component.value("type", std::string()) == "Panel") return component.value("depth", fallback);
            }
        }
        return fallback;
    }

    // Gathers the three groups that TapOverlap compares: the frame from the game scene plus the
    // icons, the item close-ups, and the pop-ups. Templates that do not load are passed over here.
    void checkTapOverlaps(const fs::path& root) {
        const auto scene = engine_.resources().loadScene("Game");
        if (!scene) return;
        using asset_check::TappableReader;
        std::vector<asset_check::Tappable> frame = TappableReader::readScene(*scene, "Scenes/Game");
        // Close-ups and pop-ups start from the depth of "MiddleObj" and icons from that of
        // "TopObj". A panel inside a template overrides this.
        const int middle = layerDepth(*scene, "MiddleObj", 0);
        const int icons = layerDepth(*scene, "TopObj", 0);
        int slot = 0;
        // Reading the positions from a real ItemManager keeps this check in step with the game.
        // The loop uses the member directly, which keeps the temporary manager alive until the
        // loop ends.
        for (const engine::Vec3& at : stage::ItemManager().slotPositions) {
            ++slot;
            // Every icon has one shape; the first stands for all in each slot.
            if (auto icon = engine_.resources().loadTemplate("Item/item1icon")) {
                // The slot number, counted from 1, stands in for the file name, so a message tells
                // which slot is covered although the same icon is used for all.
                for (auto& t : TappableReader::read(*icon, "item slot " + std::to_string(slot), {at.x, at.y}, icons))
                    frame.push_back(std::move(t));
            }
        }
        std::vector<std::vector<asset_check::Tappable>> closeUps;
        // Item numbers start at 1 and include highestItem. One without a close-up is skipped, so
        // gaps are allowed.
        for (int n = 1; n <= stage::ItemTable::highestItem; ++n) {
            const std::string path = "ZmItem/ZmItem_item" + std::to_string(n);
            if (auto doc = engine_.resources().loadTemplate(path))
                closeUps.push_back(TappableReader::read(*doc, path, {0, 0}, middle));
        }
        std::vector<std::vector<asset_check::Tappable>> popUps;
        for (const char* folder : {"Common", "Question"}) {
            for (const fs::path& file : filesUnder(root / folder, ".json")) {
                if (file.string().ends_with(".atlas.json")) continue;
                const std::string path = std::string(folder) + "/" + file.stem().string();
                // A pop-up comes in a panel of its own.
                auto doc = engine_.resources().loadTemplate(path);
                // listAt is called twice, for begin and for end. That works because it returns a
                // reference to one array; returning a copy would give iterators of two different
                // arrays.
                if (doc && std::any_of(listAt(*doc, "components").begin(), listAt(*doc, "components").end(),
                                       [](const Json& c) { return c.value("type", std::string()) == "Panel"; }))
                    popUps.push_back(TappableReader::read(*doc, path, {0, 0}, middle));
            }
        }
        // The frame is moved in and must not be used afterwards. The other two lists are only
        // borrowed while run is working.
        asset_check::TapOverlap(std::move(frame), [this](const std::string& where, const std::string& what) {
            problem(where, what);
        }).run(closeUps, popUps);
    }

    void checkItemTable() {
        const auto text = engine_.resources().loadText(stage::ItemTable::resourcePath);
        std::string error;
        if (!text) {
            problem(stage::ItemTable::resourcePath, "missing");
        } else if (!stage::ItemTable::parse(*text, error)) {
            problem(stage::ItemTable::resourcePath, error);
        }
    }

    void checkTags() {
        // Joins the fixed list with the tags that buttons aim at. As a set it names a tag once,
        // even if the code and many buttons need it.
        std::set<std::string> needed(tagsTheCodeNeeds.begin(), tagsTheCodeNeeds.end());
        needed.insert(tagsTargeted_.begin(), tagsTargeted_.end());
        for (const std::string& tag : needed) {
            if (!tagsCarried_.contains(tag))
                problem("tags", "no scene or template carries the tag \"" + tag + "\"");
        }
    }

    engine::Engine& engine_;
    // Declared before the members its callbacks use, and so constructed before them.
    asset_check::ViewCheck views_;
    // One object per component type, made in the constructor and only asked questions afterwards,
    // never put into a scene here.
    std::vector<std::shared_ptr<engine::Component>> components_;
    // Holds failed paths as well, so a broken template is reported once.
    std::set<std::string> checkedTemplates_;
    std::set<std::string> tagsCarried_;
    // Compared with tagsCarried_ when all files have been walked.
    std::set<std::string> tagsTargeted_;
    std::vector<std::string> problems_;
    std::set<std::string> placeholders_;
};

}  // namespace

// Exit codes: 0 when there are no problems, 1 when there are some, and 2 when the assets folder is
// missing and nothing could be checked.
int main(int argc, char** argv) {
    std::string assets = NIGHTCELL_SOURCE_ASSETS;
    std::string scripts;
    std::string drawn = NIGHTCELL_DRAWN_ASSETS;
    bool listNames = false, listPlaceholders = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--names") {
            listNames = true;
        } else if (arg == "--placeholders") {
            listPlaceholders = true;
        } else if (arg == "--scripts" && i + 1 < argc) {
            scripts = argv[++i];
        } else if (arg == "--drawn" && i + 1 < argc) {
            drawn = argv[++i];
        } else {
            // Any argument not matched above is taken as the assets folder, and the last one wins.
            // That includes "--scripts" or "--drawn" at the very end, without a value.
            assets = arg;
        }
    }
    if (!fs::is_directory(assets)) {
        std::cerr << "asset_check: no assets folder " << assets << '\n';
        return 2;
    }
    // Worked out after the loop, because the assets folder may be given in any position. For
    // "game/assets" the result is "game/scenes".
    if (scripts.empty()) scripts = (fs::path(assets) / ".." / "scenes").lexically_normal().string();
    // Set before the engine is created, so that its construction is silent too.
    engine::Log::setLevel(engine::LogLevel::Silent);
    engine::Engine engine(engine::EngineOptions{assets, {}, 1, drawn});
    // The code's own templates must be registered before run, which asks the resources for the
    // paths they are listed under.
    stage::addStageTemplates(engine.resources());
    addGalleryStillTemplates(engine.resources());
    AssetCheck check(engine, asset_check::readScripts(scripts));
    check.run();
    // Must follow run, which fills the views that are listed.
    if (listNames) check.listNames(std::cout);
    for (const std::string& line : check.problems()) std::cout << line << '\n';
    // Printed as a note, apart from the problems, so a run with just placeholders still ends with
    // 0.
    if (!check.placeholders().empty()) {
        std::cout << "note: " << check.placeholders().size()
                  << " picture(s) still drawn as placeholders\n";
        if (listPlaceholders) {
            for (const std::string& picture : check.placeholders()) std::cout << "  " << picture << '\n';
        }
    }
    if (!check.problems().empty()) {
        std::cout << check.problems().size() << " problem(s) in " << assets << '\n';
        return 1;
    }
    std::cout << "assets clean: " << assets << '\n';
    return 0;
}
