import QtQuick 2.12

// The maker's contact details shown on the about window in standard branding.
// This file is the one place they are kept: change a value here and the about
// window follows. A re-branded device (branding file, nomarkMode 2) shows its
// own rows instead, a neutral one (nomarkMode 1) none.
QtObject {
    // Web address for an English-speaking operator (stored language "en").
    readonly property string websiteEnglish: "https://www.tarnis-video.com/en/"
    // Web address for every other language.
    readonly property string websiteDefault: "https://www.tarnis-video.cn/"
    readonly property string supportEmail: "support@tarnis-video.com"

    function website(language) {
        return language === "en" ? websiteEnglish : websiteDefault
    }
}
