-- A window just large enough for one line of text; the save folder is named so that the
-- test finds the screenshot (the test points XDG_DATA_HOME at a folder of its own).
function love.conf(t)
    t.identity = "letterkiln-engine-test"
    t.window.title = "Letterkiln BMFont"
    t.window.width = 640
    t.window.height = 96
    t.window.vsync = 0
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
end
