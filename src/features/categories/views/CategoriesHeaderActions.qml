import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Categories

// The categories page's search field in the window header. Not a bound component: the header
// builds `view` in its own place, which a bound component refuses; `host` still resolves
// through this file's context.
HeaderActions {
    id: host

    required property CategoriesPageModel model

    token: "categories"
    view: Component {
        WebSearchField {
            objectName: "categories-search"
            width: host.model.searchFieldWidth // qmllint disable unqualified
            prompt: qsTr("Search")
            style: WebSearchFieldStyle.Toolbar
            text: host.model.searchText // qmllint disable unqualified
            onTextChanged: host.model.searchText = text // qmllint disable unqualified
            Accessible.name: qsTr("Search categories")
        }
    }
}
