# Tests left out on wasm32, by folder, as GoogleTest filter patterns joined by ':'. What they
# check runs in the desktop CI.
# - They start processes (fork, exec, kill), which a WebAssembly program under node cannot do.
set(VO_WEB_SKIP_sim "SimCommand.FourShardProcessesMergeToTheUnshardedRun")
# - They start threads from threads (a tune of several levels side by side runs a batch's workers
#   on each): the browser build's runtime starts a thread only through its main thread, which
#   waits for them, so they would never start.
string(APPEND VO_WEB_SKIP_sim ":TuneCommand.*")
set(VO_WEB_SKIP_profile "CrashSafeSaveTest.AKillAtAnyMomentLeavesTheStateBeforeOrAfterTheLastSave")
# - A read-only folder: the program's own access() reads the folder's mode bits and says
#   "not writable", while node, which does the writing, may run as root and write anyway; the
#   tests cannot tell which of the two to believe.
set(VO_WEB_SKIP_platform "FilePrefsTest.UnwritableFolderReportsTheFailure")
string(APPEND VO_WEB_SKIP_profile
       ":Causes/SaveObstacleTest.IsReportedOnceAndPlayGoesOnWithTheProgressInMemory/read_only_folder")
