pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A section's row while its data is on its way: a spinner and a text.
PageRow {
    leading: [
        KitSpinner {
            size: PageMetrics.rowChevronSize
            tint: Theme.page.tertiaryText
            Accessible.ignored: true
        }
    ]
}
