import Orvan

// What the city's workshop can make, five products a level, each for gold.
OrderChoiceDialog {
    title: "工部产品"
    emptyText: "建造工部后可生产装备、陷阱与砖"
    rowSpacing: 0
}
