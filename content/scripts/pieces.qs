# The services' pieces placed in the main menu: music, the language bar, the music switch and
# the reminder button with its popup.
expect scene Preloader
wait 1
expect scene MainMenu
expect log SoundService: playing music-calm
# The language bar switches the table to Russian and back.
tap @MenuCanvas/LanguageBar/Ru
expect pref LOCALE.Language ru
expect log SoundService: playing ui-click
tap @MenuCanvas/LanguageBar/En
expect pref LOCALE.Language en
# The music switch turns the music type off.
tap @MenuCanvas/MusicSwitch
expect log {"Sfx":true,"Music":false,"Voice":true,"Common":true}
# The reminder button opens its popup.
tap @MenuCanvas/ReminderButton/Ask
wait 0.5
expect active PopupService(Clone)/Canvas/PushRequest(Clone) true
# Escape presses the top popup's close button.
wait 1
key Escape
wait 1
expect active PopupService(Clone)/Canvas false
quit
