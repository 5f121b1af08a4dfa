#pragma once
// The desktop's program manager: the DDE service "progman" that takes the
// program group commands of the Windows shell, one per execute transaction
// ("[CreateGroup("Group")]", "[AddItem("dir\prog.exe","Name")]"), and turns
// them into a folder of the user's freedesktop application menu holding a
// desktop entry for each item: a directory entry, a desktop entry and the
// merge of the menu, installed by the desktop's menu tool (xdg-desktop-menu)
// or, where it cannot serve, written into the user's data and config folders.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/dde.h"

namespace tk {

// Its service and topic name.
inline constexpr std::string_view kProgramManagerService = "progman";

// Where the user's menu is kept and how it is installed.
struct MenuFolders {
  std::string home;        // $HOME
  std::string dataHome;    // $XDG_DATA_HOME, else home/.local/share
  std::string configHome;  // $XDG_CONFIG_HOME, else home/.config
  std::string temp;        // where the menu tool's input is prepared: $TMPDIR, else /tmp
  // The menu tool; empty: the files are written directly.
  std::string tool;
  // The icon of the programs built here (PNG); empty or missing: entries
  // without an icon of their own.
  std::string programIcon;

  // The folders of the user who runs this process, by the environment (a
  // relative path there counts as unset, as the base directory rules say),
  // the desktop's menu tool when installed, and the programs' icon among the
  // resources.
  static MenuFolders ofUser();
};

// One command as written, its arguments without their quotes.
struct ProgmanCommand {
  std::string name;
  std::vector<std::string> args;
};
// Parses an execute string holding exactly one command; nullopt for anything
// else. A quoted argument runs to the next double quote (there is no way to
// write one inside it), so text after a closing quote other than the next
// separator makes the string ill-formed; a string of several commands is not
// taken either, so that a name holding quotes and brackets can never pass
// for commands of its own.
std::optional<ProgmanCommand> parseProgmanCommand(std::string_view text);

// A program item of a group, as the menu shows it.
struct MenuItem {
  std::string group;       // the folder's name
  std::string name;        // the entry's name
  std::string program;     // host path of the program
  std::string workingDir;  // host path
  std::string icon;        // host path of a picture, or empty
};

// The files of an item: their names (desktop file ids with the service's
// vendor prefix, made of the group and item names) and contents.
struct MenuFiles {
  std::string directoryFile;   // in <data>/desktop-directories
  std::string directoryEntry;
  std::string desktopFile;     // in <data>/applications
  std::string desktopEntry;
  std::string menuFile;        // in <config>/menus/applications-merged
};
// nullopt when a value cannot be written into an entry: not UTF-8, or a
// control character other than tab, line feed and carriage return.
std::optional<MenuFiles> menuFiles(const MenuItem& item);
// The menu merge that shows the desktop files in the group's folder.
std::string menuMerge(const MenuFiles& files, const std::vector<std::string>& desktopFiles);

// Installs an item into the user's menu; false when nothing was installed.
bool installMenuItem(const MenuFolders& folders, const MenuItem& item);

class ProgramManager : public DdeService {
 public:
  explicit ProgramManager(MenuFolders folders);
  // Serves the topic "progman"; each conversation starts with no group.
  std::unique_ptr<DdeServerConversation> connect(std::string_view topic) override;
  const MenuFolders& folders() const { return folders_; }

 private:
  MenuFolders folders_;
};

}  // namespace tk
