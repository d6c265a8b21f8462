/*
 * Runs the game as a child process to turn a level file into a picture, and reports a failure as
 * one line of text. DrawBoardPicture refuses an empty program path, which is what GameBesideMe
 * returns when it finds nothing. Otherwise it makes a scratch folder that holds both the child's
 * profile and its log, spawns the game, waits for it, and searches the log for an explanation
 * before deleting the folder.
 */
#include "tools/BoardPicture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/PrintableText.h"
#include "platform/Text.h"

extern char** environ;

namespace vo::tools {

namespace fs = std::filesystem;

fs::path GameBesideMe() {
    std::error_code ec;
    // On Linux this link names the running executable, so the search depends on neither the
    // working directory nor PATH.
    const fs::path me = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const fs::path game = me.parent_path() / "velvet-orchard";
    return fs::exists(game, ec) ? game : fs::path();
}

bool DrawBoardPicture(const PictureRequest& r, std::string& problem) {
    if (r.game.empty()) {
        problem =
            "drawing a picture needs the game, velvet-orchard, beside velvet-levels (a build with "
            "SDL)";
        return false;
    }
    // A profile of its own, so the picture never touches a player's progress.
    std::string folder = (fs::temp_directory_path() / "velvet-picture-XXXXXX").string();
    // mkdtemp replaces the six X characters inside the string itself, so from here on folder holds
    // the real path.
    if (!mkdtemp(folder.data())) {
        problem = "cannot make a scratch folder for the picture's profile";
        return false;
    }
    // Every value in the form --name=value: a file name starting with '-' stays a file name, and
    // no shell ever sees any of it.
    std::vector<std::string> args = {r.game.string(),
                                     "--level=" + fs::absolute(r.level).string(),
                                     "--screenshot=" + fs::absolute(r.png).string(),
                                     "--frames=" + std::to_string(r.frames),
                                     "--window=" + r.window,
                                     "--prefs=" + folder,
                                     "--offline"};
    if (!r.data.empty()) args.push_back("--data=" + fs::absolute(r.data).string());
    // These pointers lead into the strings of args, so args must be complete by now and stay
    // unchanged until the spawn: a later push_back could reallocate and leave them dangling.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The game's log is of no use here unless it fails: then its last line says why.
    const std::string log = folder + "/game.log";
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after the open above, so both streams share one file and one offset and neither
    // overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    const bool ran = spawned == 0 && waitpid(pid, &status, 0) == pid;
    std::string last;
    if (const std::optional<std::string> text = ReadWholeFile(log))
        for (std::string_view line : SplitLines(*text))
            if (line.starts_with("velvet-orchard:")) last = std::string(line);
    // The log has been read by now, and the outcome is judged only afterwards, so failed runs are
    // cleaned up too.
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (!ran) {
        problem = "cannot start " + r.game.string();
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        problem = "the game could not draw the picture (" +
                  (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                     : std::string("stopped by a signal")) +
                  ")" + (last.empty() ? "" : ": " + Printable(last));
        return false;
    }
    return true;
}

}  // namespace vo::tools
