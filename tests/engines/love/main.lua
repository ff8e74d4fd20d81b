-- Loads the BMFont descriptor named in case.txt, draws its line of text at a whole-pixel
-- position, and writes a screenshot and what the font says of itself into the save folder;
-- then quits by itself.
--   case.txt: the descriptor's file name, the text (UTF-8), x, y, the clear colour (0-255).
local utf8 = require("utf8")

local case = {}
local font, text, x, y
local shot = false

function love.load()
    for line in love.filesystem.lines("case.txt") do
        case[#case + 1] = line
    end
    love.graphics.setDefaultFilter("nearest", "nearest")
    font = love.graphics.newFont(case[1])
    text = case[2]
    x, y = tonumber(case[3]), tonumber(case[4])

    -- The font's own view: line height, baseline, each character's width and each
    -- neighbouring pair's kerning, one "name value" a line.
    local report = { "height " .. font:getHeight(), "baseline " .. font:getBaseline() }
    local previous
    for _, code in utf8.codes(text) do
        local c = utf8.char(code)
        report[#report + 1] = "width " .. code .. " " .. font:getWidth(c)
        if previous then
            report[#report + 1] = "kerning " .. previous .. " " .. code .. " " .. font:getKerning(utf8.char(previous), c)
        end
        previous = code
    end
    love.filesystem.write("metrics.txt", table.concat(report, "\n") .. "\n")
end

function love.draw()
    love.graphics.clear(tonumber(case[5]) / 255, tonumber(case[6]) / 255, tonumber(case[7]) / 255, 1)
    love.graphics.setColor(1, 1, 1, 1)
    love.graphics.setFont(font)
    love.graphics.print(text, x, y)
    if not shot then
        shot = true
        love.graphics.captureScreenshot(function(image)
            image:encode("png", "shot.png")
            love.event.quit(0)
        end)
    end
end
