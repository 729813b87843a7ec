import Orvan

// What the city's barracks, archery ranges and stables can train, one row a soldier.
OrderChoiceDialog {
    title: "招募士兵"
    emptyText: "建成兵营、靶场或马厩后可招募士兵"
    rowSpacing: 12
}
