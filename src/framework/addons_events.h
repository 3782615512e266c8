/*
 * Names the events as compile-time strings, shared by those who announce and those who listen.
 * Several texts differ from what their constant's name suggests, so code should go through the
 * constants and not spell the texts out. The addons themselves send the GLIMMET events and READY.
 */
#pragma once

#include <string_view>

namespace scurrabel {

/// The events of the addons and of the service modules, each announced on its sender and without data.
struct ZelkinGameFrameworkAddonsEvents {
    // Sent on the device runtime only, after the display list has been restarted and has drawn a
    // frame.
    static constexpr std::string_view GLIMMET_ACTIVE = "glimmet_active";
    /// Not the text of the facade's event of the same name.
    static constexpr std::string_view GLIMMET_DIACTIVATE = "glimmet_diactive";
    // Also sent when a lost context has been made again, so a listener must bear hearing it
    // repeatedly.
    static constexpr std::string_view GLIMMET_CONTEXT3D_CREATE = "glimmet_context3d_create";
    // Passes on the display list's CONTEXT_ERROR. An error does not count as a ready step, so
    // READY stays out until a context is created.
    static constexpr std::string_view GLIMMET_CONTEXT3D_ERROR = "glimmet_context3d_error";
    // Sent once, when the preroll, its border and the first context are there and one more frame
    // of the GPU list has passed.
    static constexpr std::string_view READY = "addons_ready";

    static constexpr std::string_view FACEBOOK_ON_USER_INFO_READY = "on_user_ready";
    // The name has FRINEDS where the text has "friend", so a search for one does not find the
    // other.
    static constexpr std::string_view FACEBOOK_ON_FRINEDS_LIST_READY = "on_friend_list_ready";

    /// These two are types of local notifications, and no events.
    static constexpr std::string_view NOTIFICATION_NEW_GAMES = "notifications_new_games";
    static constexpr std::string_view NOTIFICATION_NEW_GAME_VERSION = "notifications_new_game_version";
    // This text is also the beginning of the two types above; compare whole strings, not prefixes.
    static constexpr std::string_view NOTIFICATION = "notifications";
    static constexpr std::string_view MODULE_MOREGAMES_INITIALIZED = "module_moregames_initialized";

    static constexpr std::string_view GAMECENTER_LEADERBOARD_VIEW_OPENED = "gamecenter_leaderboard_view_opened";
    // The text ends in "close", not "closed", and so does that of the achievements view below.
    static constexpr std::string_view GAMECENTER_LEADERBOARD_VIEW_CLOSED = "gamecenter_leaderboard_view_close";
    static constexpr std::string_view GAMECENTER_ACHIEVEMENTS_VIEW_OPENED = "gamecenter_achievements_view_opened";
    static constexpr std::string_view GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED = "gamecenter_achievements_view_close";
    static constexpr std::string_view GAMECENTER_SCORE_REPORT_SUCCEEDED = "gamecenter_score_report_succeeded";
    static constexpr std::string_view GAMECENTER_SCORE_REPORT_FAILED = "gamecenter_score_report_failed";
    static constexpr std::string_view GAMECENTER_ACHIEVEMENT_REPORT_SUCCEEDED =
        "gamecenter_achievement_report_succeeded";
    static constexpr std::string_view GAMECENTER_ACHIEVEMENT_REPORT_FAILED = "gamecenter_achievement_report_failed";
    static constexpr std::string_view GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED = "gamecenter_achievement_reset_succeeded";
    static constexpr std::string_view GAMECENTER_ACHIEVEMENT_RESET_FAILED = "gamecenter_achievement_reset_failed";

    static constexpr std::string_view IADS_BEGIN = "iads_begin";
    static constexpr std::string_view IADS_FINISHED = "iads_finished";
    static constexpr std::string_view IADS_LOADED = "iads_loaded";
    static constexpr std::string_view IADS_FAILED = "iads_failed";
    // "intersitials" is spelled this way in both name and text, unlike the INTERSTITIAL events
    // below.
    static constexpr std::string_view IADS_INTERSITIALS_BEGIN = "iads_intersitials_begin";
    static constexpr std::string_view IADS_INTERSITIALS_FINISHED = "iads_intersitials_finished";
    static constexpr std::string_view INTERSTITIAL_READY = "interstitial_ready";
    static constexpr std::string_view INTERSTITIAL_ERROR = "interstitial_error";
    // The text begins with "iterstitial", so a filter on the prefix "interstitial" catches the two
    // events above but not this one.
    static constexpr std::string_view INTERSTITIAL_VIEW_CLOSED = "iterstitial_close";

    static constexpr std::string_view RATEBOX_RATED = "ratebox_rated";
};

} // namespace scurrabel
