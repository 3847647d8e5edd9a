-- Small tools for building the flat tables that the generators read.

local rows = {}

--- A design group with an empty table for each of the blank-separated names.
function rows.group(names)
    local group = {}
    for name in names:gmatch("%S+") do group[name] = {} end
    return group
end

--- Stores a row under an id that must be free, and answers the id.
function rows.put(into, id, row)
    if into[id] then error(("the id %s is used twice"):format(id), 3) end
    into[id] = row
    return id
end

--- Stores a row whose id matters to nobody, and answers the id that it got.
function rows.add(into, row)
    into[#into + 1] = row
    return #into
end

--- One new table with the fields of all the given ones; the later ones win.
function rows.with(...)
    local merged = {}
    for _, fields in ipairs { ... } do
        for key, value in pairs(fields) do merged[key] = value end
    end
    return merged
end

--- Spells a list out in a flat row. `fields` answers the fields of one item, with "#" in their names
--- where the item's number goes.
function rows.spell(row, items, fields)
    for number, item in ipairs(items or {}) do
        for pattern, value in pairs(fields(item)) do row[pattern:gsub("#", number)] = value end
    end
    return row
end

--- The items of a list, in which lists may stand among them. An item is known by its field `mark`.
function rows.flatten(list, mark, into)
    into = into or {}
    for _, item in ipairs(list or {}) do
        if item[mark] then into[#into + 1] = item else rows.flatten(item, mark, into) end
    end
    return into
end

--- Refuses a named field that is not among the blank-separated names, so that a slip of the finger
--- is not silently left out.
function rows.only(description, names)
    for key in pairs(description) do
        if type(key) == "string" and not (" " .. names .. " "):find(" " .. key .. " ", 1, true) then
            error(("there is no field '%s'; there are: %s"):format(key, names), 3)
        end
    end
    return description
end

--- The keys of a table in order, so that the same design always gives the same ids.
function rows.keys(of)
    local keys = {}
    for key in pairs(of) do keys[#keys + 1] = key end
    table.sort(keys)
    return keys
end

function rows.flag(condition) return condition and 1 or 0 end

return rows
