/*
 * Tests cInput: button presses and releases pushed as SDL events reach the 32-bit button word
 * through Poll, buttons outside that word are ignored, a quit request stays set, a missing
 * joystick is reported without being fatal, and the press latch and repeat timer start with the
 * button up and no wait. Without the handheld flag, the README's key table under "## Playing" is
 * parsed into key and button pairs: ReadmeKeys finds the rows, ReadButtons reads the button cell,
 * ReadKeyList splits the key cell and ReadKeyName turns each name into key codes. Each pair is
 * then checked against PlatformKeyToButton and Poll, along with every key the platform maps. On
 * the handheld every key must map to nothing.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/input.h"
#include "frame/platform.h"
#include "support/sdl_fixture.h"

class InputTest : public cSdlTest {};

namespace {

// Fills in every field of a keyboard event, with no modifier, character or scancode, and queues it
// for the next Poll to read.
void PushKey(SDLKey key, bool down) {
    SDL_Event e;
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = KMOD_NONE;
    e.key.keysym.unicode = 0;
    e.key.keysym.scancode = 0;
    SDL_PushEvent(&e);
}


#ifndef ROTORFRONT_HANDHELD
// One key of the README's key table and the pad button the table gives it.
struct cReadmeKey {
    SDLKey key;
    int button;
    std::string row;
};

// Strips spaces only; a string of spaces or an empty string gives an empty string.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(' ');
    size_t b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Cuts at the earliest of the separators each time, keeping trimmed pieces, empty ones included:
// "a, b or c" with "," and " or " gives "a", "b", "c", and "a,,b" gives "a", "", "b". When two
// separators start at the same place, the one listed first wins. When none is left, the rest of
// the text is the last piece.
std::vector<std::string> Split(std::string text, const std::vector<std::string>& separators) {
    std::vector<std::string> parts;
    for (;;) {
        size_t at = std::string::npos, len = 0;
        for (const std::string& sep : separators) {
            size_t p = text.find(sep);
            if (p < at) {
                at = p;
                len = sep.size();
            }
        }
        parts.push_back(Trim(text.substr(0, at)));
        if (at == std::string::npos) return parts;
        text = text.substr(at + len);
    }
}

// "0 up, 2 left" or "1, 3, 5, 7 (diagonals)": the numbers, each with the word after it.
std::vector<std::pair<int, std::string>> ReadButtons(const std::string& cell) {
    std::vector<std::pair<int, std::string>> buttons;
    // Everything from "(" on is dropped, so "1, 3, 5, 7 (diagonals)" gives four parts; a part
    // holding only a number leaves the word empty.
    for (const std::string& part : Split(cell.substr(0, cell.find('(')), {","})) {
        std::istringstream in(part);
        int n = -1;
        std::string word;
        in >> n >> word;
        if (n < 0) ADD_FAILURE() << "no button number in \"" << cell << "\"";
        buttons.emplace_back(n, word);
    }
    return buttons;
}

// One name from the key column; "arrow keys" stand for the directions the button column names.
std::vector<SDLKey> ReadKeyName(const std::string& name, bool keypad,
                                const std::vector<std::pair<int, std::string>>& buttons) {
    const std::map<std::string, SDLKey> arrows = {{"up", SDLK_UP}, {"left", SDLK_LEFT}, {"down", SDLK_DOWN},
                                                  {"right", SDLK_RIGHT}};
    const std::map<std::string, SDLKey> main = {{"Left Shift", SDLK_LSHIFT}, {"Space", SDLK_SPACE},
                                                {"Escape", SDLK_ESCAPE},      {"Return", SDLK_RETURN},
                                                {"+", SDLK_PLUS},             {"=", SDLK_EQUALS},
                                                {"-", SDLK_MINUS}};
    const std::map<std::string, SDLKey> pad = {{"Enter", SDLK_KP_ENTER}, {"+", SDLK_KP_PLUS},
                                               {"=", SDLK_KP_EQUALS},    {"-", SDLK_KP_MINUS}};
    // "arrow keys" becomes one key per button in button order, chosen by each button's word: "0
    // up, 2 left" gives up then left. A word that is not a direction adds no key, so the pairing
    // check later fails.
    if (name == "arrow keys" && !keypad) {
        std::vector<SDLKey> keys;
        for (const auto& b : buttons) {
            if (arrows.count(b.second) == 0) {
                ADD_FAILURE() << "button " << b.first << " names no arrow";
                continue;
            }
            keys.push_back(arrows.at(b.second));
        }
        return keys;
    }
    // The same name means different keys on the two boards: "+" is SDLK_PLUS on the main keys and
    // SDLK_KP_PLUS on the keypad.
    const std::map<std::string, SDLKey>& names = keypad ? pad : main;
    if (names.count(name)) return {names.at(name)};
    // A keypad digit counts on from SDLK_KP0, so "7" gives SDLK_KP7.
    if (name.size() == 1 && keypad && std::isdigit(static_cast<unsigned char>(name[0])))
        return {static_cast<SDLKey>(SDLK_KP0 + (name[0] - '0'))};
    // Letters are written upper case in the table, but SDL's letter keys are the lower-case codes,
    // so "A" gives SDLK_a.
    if (name.size() == 1 && !keypad && std::isupper(static_cast<unsigned char>(name[0])))
        return {static_cast<SDLKey>(SDLK_a + (name[0] - 'A'))};
    ADD_FAILURE() << "unknown key name \"" << name << "\"";
    return {};
}

// "Space, Escape", "keypad 7, 1, 3, 9", "+ or =": a list of keys in the order of the buttons.
std::vector<SDLKey> ReadKeyList(const std::string& text, bool keypad,
                                const std::vector<std::pair<int, std::string>>& buttons) {
    std::vector<SDLKey> keys;
    // A "keypad " prefix turns keypad on for that name and every later one in the list, since the
    // flag is never reset: "keypad 7, 1, 3, 9" gives KP7, KP1, KP3 and KP9.
    for (std::string name : Split(text, {",", " or "})) {
        if (name.rfind("keypad ", 0) == 0) {
            keypad = true;
            name = name.substr(7);
        }
        for (SDLKey k : ReadKeyName(name, keypad, buttons)) keys.push_back(k);
    }
    return keys;
}

// The key table under "## Playing", every key with its button. A key cell may add "(also ...)"
// keys for the same buttons, or "(main and keypad)" for the keypad's keys of the same names.
std::vector<cReadmeKey> ReadmeKeys(const char* path) {
    std::ifstream in(path);
    if (!in) ADD_FAILURE() << "cannot read " << path;
    std::string line;
    // Skips to the section heading, then to the table's heading row; the rule line under it is
    // read and dropped next.
    while (std::getline(in, line) && line != "## Playing") {}
    while (std::getline(in, line) && line.rfind("| key |", 0) != 0) {}
    std::getline(in, line);  // the rule under the heading row
    std::vector<cReadmeKey> keys;
    int rows = 0;
    // The table ends at the first line that does not start with "|".
    while (std::getline(in, line) && line.rfind("|", 0) == 0) {
        ++rows;
        // Dropping the leading "|" makes cells[0] the key cell and cells[1] the button cell; the
        // closing "|" only adds an empty last cell.
        std::vector<std::string> cells = Split(line.substr(1), {"|"});
        if (cells.size() < 2) {
            ADD_FAILURE() << "short row: " << line;
            continue;
        }
        std::string main = cells[0], extra;
        // A note in parentheses is taken out of the key cell and read on its own, from after "("
        // up to the first ")".
        size_t open = main.find('(');
        if (open != std::string::npos) {
            extra = main.substr(open + 1, main.find(')') - open - 1);
            main = Trim(main.substr(0, open));
        }
        std::vector<std::pair<int, std::string>> buttons = ReadButtons(cells[1]);
        std::vector<std::vector<SDLKey>> lists = {ReadKeyList(main, false, buttons)};
        if (extra.rfind("also ", 0) == 0) {
            lists.push_back(ReadKeyList(extra.substr(5), false, buttons));
        } else if (extra == "main and keypad") {
            lists.push_back(ReadKeyList(main, true, buttons));
        } else if (!extra.empty()) {
            ADD_FAILURE() << "unknown note \"" << extra << "\"";
        }
        for (const std::vector<SDLKey>& list : lists) {
            // A single button is shared by every key of the list; otherwise keys and buttons pair
            // in order. With buttons "1, 3, 5, 7", the keys "keypad 7, 1, 3, 9" give KP7 to 1, KP1
            // to 3, KP3 to 5 and KP9 to 7.
            if (buttons.size() != 1 && list.size() != buttons.size()) {
                ADD_FAILURE() << "keys and buttons do not pair up in: " << line;
                continue;
            }
            for (size_t i = 0; i < list.size(); ++i)
                keys.push_back({list[i], buttons[buttons.size() == 1 ? 0 : i].first, cells[0]});
        }
    }
    // Too few rows means the table was not found or was cut short.
    if (rows < 13) ADD_FAILURE() << "the key table under \"## Playing\" has " << rows << " rows";
    return keys;
}
#endif

}  // namespace

TEST_F(InputTest, ButtonsFollowPressesAndReleasesInOrder) {
    cInput* input = cInput::Instance();
    PushButton(4, true);
    PushButton(18, true);
    input->Poll();
    EXPECT_EQ(input->IsButtonDown(4), 1);
    EXPECT_EQ(input->IsButtonDown(18), 1);
    EXPECT_EQ(input->IsButtonDown(0), 0);

    // Released and pressed again between two polls: held throughout. Pressed and released: unseen.
    PushButton(4, false);
    PushButton(4, true);
    PushButton(7, true);
    PushButton(7, false);
    // After this poll only 4 and 18 are held: 4 ends pressed, 7 ends released, and releasing 12
    // clears a bit that was already clear.
    PushButton(12, false);  // never pressed: clears a clear bit
    input->Poll();
    EXPECT_EQ(input->IsButtonDown(4), 1);
    EXPECT_EQ(input->IsButtonDown(7), 0);
    EXPECT_EQ(input->buttons, (1u << 4) | (1u << 18));
}

TEST_F(InputTest, ButtonsPastTheWordChangeNothing) {
    cInput* input = cInput::Instance();
    // Bit 31 is the last in the word; the higher buttons leave it unchanged.
    for (int n : {31, 32, 33, 40, 200, 255}) PushButton(n, true);
    input->Poll();
    EXPECT_EQ(input->buttons, 1u << 31);
    for (int n : {32, 40, 64, 255, -1}) EXPECT_EQ(input->IsButtonDown(n), 0) << n;
    // Setting or clearing a bit past the word is ignored as well.
    input->SetButton(32);
    input->ClearButton(63);
    EXPECT_EQ(input->buttons, 1u << 31);
}

TEST_F(InputTest, QuitStaysRequested) {
    cInput* input = cInput::Instance();
    SDL_Event e;
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    input->Poll();
    // The second poll finds an empty queue and leaves the request set.
    input->Poll();
    EXPECT_TRUE(input->quitRequested);
}

#ifndef ROTORFRONT_HANDHELD
// Every key the README's table under "## Playing" names stands for the button it gives, and the
// game reads no key that the table leaves out.
TEST_F(InputTest, KeyboardStandsInForThePadAsTheReadmeSays) {
    std::vector<cReadmeKey> readme = ReadmeKeys(ROTORFRONT_README);
    // A failed parse would give wrong pairs, so the test stops here.
    ASSERT_FALSE(HasFailure());
    std::set<SDLKey> named;
    cInput* input = cInput::Instance();
    for (const cReadmeKey& k : readme) {
        named.insert(k.key);
        EXPECT_EQ(PlatformKeyToButton(k.key), k.button) << k.row;
        // Each key is pressed and released alone, so the press must set exactly its own button's
        // bit and the release must clear the word.
        PushKey(k.key, true);
        input->Poll();
        EXPECT_EQ(input->buttons, 1u << k.button) << k.row << ": " << SDL_GetKeyName(k.key);
        PushKey(k.key, false);
        input->Poll();
        EXPECT_EQ(input->buttons, 0u) << k.row << ": " << SDL_GetKeyName(k.key);
    }
    // These keypad keys enter the table only through "keypad" and "(main and keypad)" notes, so
    // they show that both notes were read.
    for (SDLKey k : {SDLK_KP7, SDLK_KP1, SDLK_KP3, SDLK_KP9, SDLK_KP8, SDLK_KP_ENTER, SDLK_KP_PLUS, SDLK_KP_MINUS})
        EXPECT_EQ(named.count(k), 1u) << SDL_GetKeyName(k) << " missing from the README";
    // Any key the platform maps to a button must be named in the table.
    for (int k = SDLK_FIRST + 1; k < SDLK_LAST; ++k) {
        SDLKey key = static_cast<SDLKey>(k);
        if (PlatformKeyToButton(key) >= 0) {
            EXPECT_EQ(named.count(key), 1u) << SDL_GetKeyName(key) << " not in the README";
        }
    }
    // F1 is a key that maps to no button, so pressing it leaves the word empty.
    PushKey(SDLK_F1, true);
    input->Poll();
    EXPECT_EQ(input->buttons, 0u);
}
#else
TEST_F(InputTest, TheHandheldHasThePadAlone) {
    cInput* input = cInput::Instance();
    for (int k = SDLK_FIRST + 1; k < SDLK_LAST; ++k) {
        SDLKey key = static_cast<SDLKey>(k);
        ASSERT_EQ(PlatformKeyToButton(key), -1) << SDL_GetKeyName(key);
        PushKey(key, true);
    }
    input->Poll();
    EXPECT_EQ(input->buttons, 0u);
}
#endif

TEST_F(InputTest, NoJoystickIsNotFatal) {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    cInput* input = cInput::Instance();
    if (SDL_NumJoysticks() == 0) {
        // Init gives 1 when no joystick is attached; with one attached only Shutdown is checked.
        EXPECT_EQ(input->Init(), 1);
    }
    EXPECT_EQ(input->Shutdown(), 0);
    // Shutting down a second time also gives 0.
    EXPECT_EQ(input->Shutdown(), 0);
}

// A control's latch and timer made without an initialiser of their own (a member the owner's
// constructor leaves out) start as the button up and the wait over, whatever the memory held.
TEST(cInputHelpersTest, ALatchAndATimerStartWithTheButtonUpAndNoWait) {
    // Both bytes buffers are filled with 0xFF, and new without parentheses default-initialises
    // without zeroing, so these checks pass only if the classes set their own starting values.
    alignas(cPressLatch) unsigned char latchBytes[sizeof(cPressLatch)];
    alignas(cRepeatTimer) unsigned char timerBytes[sizeof(cRepeatTimer)];
    std::memset(latchBytes, 0xFF, sizeof latchBytes);
    std::memset(timerBytes, 0xFF, sizeof timerBytes);
    cPressLatch* latch = new (latchBytes) cPressLatch;
    cRepeatTimer* timer = new (timerBytes) cRepeatTimer;
    EXPECT_FALSE(latch->held);
    // With the latch up, a held button counts as a new press.
    EXPECT_TRUE(latch->Pressed(true));
    // No time is left, the wait counts as over, and the count is not below zero.
    EXPECT_EQ(timer->MsLeft(), 0);
    EXPECT_TRUE(timer->HasRunOut());
    EXPECT_FALSE(timer->IsBelowZero());
}
