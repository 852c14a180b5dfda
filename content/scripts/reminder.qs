# The reminder button asks whether it may remind the player: No leaves the question for later,
# Yes answers it, and the button gives way to a line saying so, in the chosen language.
expect scene Preloader
wait 1
expect scene MainMenu
tap @MenuCanvas/LanguageBar/En
wait 1
tap @MenuCanvas/ReminderButton/Ask
wait 1
expect active PopupService(Clone)/Canvas/PushRequest(Clone) true
tap @PopupService(Clone)/Canvas/PushRequest(Clone)/Panel/No
wait 1
expect active PopupService(Clone)/Canvas false
expect active MenuCanvas/ReminderButton/Ask true
expect active MenuCanvas/ReminderButton/Done false
tap @MenuCanvas/ReminderButton/Ask
wait 1
tap @PopupService(Clone)/Canvas/PushRequest(Clone)/Panel/Yes
wait 1
expect active PopupService(Clone)/Canvas false
expect active MenuCanvas/ReminderButton/Ask false
expect text MenuCanvas/ReminderButton/Done We will remind you
tap @MenuCanvas/LanguageBar/Ru
wait 1
expect text MenuCanvas/ReminderButton/Done Мы вам напомним
quit
