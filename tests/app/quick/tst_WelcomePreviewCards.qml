pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.App

Item {
    id: stage

    width: 600
    height: 900

    TestCase {
        id: testCase

        name: "WelcomePreviewCards"
        when: windowShown

        Component {
            id: moneyComponent

            WelcomeMoneyPreview {
                width: 504
                isAnimating: false
            }
        }

        Component {
            id: budgetBarComponent

            WelcomeBudgetBar {
                isAnimating: false
            }
        }

        Component {
            id: categoryRowComponent

            WelcomeCategoryRow {
                name: "Groceries"
                symbol: "shopping-basket"
                amount: "$320"
                value: 0.8
                tint: "blue"
            }
        }

        Component {
            id: tileComponent

            WelcomeSummaryTile {
                title: "Coming up"
                symbol: "calendar"
                amount: "$950"
                caption: "Rent · in 5 days"
            }
        }

        function test_theHighlightExistsOnlyWhileAnimating(): void {
            const bar = createTemporaryObject(budgetBarComponent, stage, { width: 400 });
            const highlight = findChild(bar, "welcome-budget-highlight");
            compare(bar.height, 8);
            verify(!highlight.visible);
            bar.isAnimating = true;
            verify(highlight.visible);
            // It travels from just outside the fill's left end to just outside its right end.
            tryVerify(() => highlight.x > 100, 3000);
            verify(highlight.x <= bar.fillWidth);
            bar.isAnimating = false;
            verify(!highlight.visible);
        }

        function test_theFillIsTwoThirdsOfTheBarAtEveryWidth_data() {
            return [{ tag: "200", width: 200 }, { tag: "504", width: 504 }];
        }

        function test_theFillIsTwoThirdsOfTheBarAtEveryWidth(data: var): void {
            const bar = createTemporaryObject(budgetBarComponent, stage, { width: data.width });
            fuzzyCompare(findChild(bar, "welcome-budget-fill").width, data.width * 0.68, 0.001);
        }

        function test_tilesStackAtAccessibilitySizes_data() {
            return [
                { tag: "side by side", accessible: false },
                { tag: "stacked", accessible: true },
            ];
        }

        function test_tilesStackAtAccessibilitySizes(data: var): void {
            const card = createTemporaryObject(moneyComponent, stage, { accessibilityTextSize: data.accessible });
            const tiles = findChild(card, "welcome-tiles");
            const first = tiles.children[0];
            const second = tiles.children[1];
            if (data.accessible) {
                compare(second.x, first.x);
                compare(second.y, first.y + first.height + 12);
                compare(first.width, 504);
            } else {
                compare(second.y, first.y);
                compare(first.width, second.width);
                compare(second.x, first.width + 12);
            }
            compare(card.Accessible.name, "Example preview: 620 dollars left in your monthly budget, 4,250 dollars across your accounts, and rent of 950 dollars due in five days.");
        }

        function test_aCategoryAmountMovesUnderANameThatLeavesNoRoom(): void {
            const row = createTemporaryObject(categoryRowComponent, stage, { width: 400 });
            const amount = findChild(row, "welcome-category-amount");
            verify(!row.stacked);
            compare(amount.x + amount.width, 400);
            row.width = 60;
            verify(row.stacked);
            compare(amount.x, 0);
            verify(amount.y > 0);
        }

        function test_aLongTileCaptionWrapsAndTheTileGrows(): void {
            const tile = createTemporaryObject(tileComponent, stage, { width: 240 });
            const caption = findChild(tile, "welcome-tile-caption");
            const height = tile.height;
            compare(caption.lineCount, 1);
            tile.width = 80;
            verify(caption.lineCount > 1);
            // The stack is laid out at the next polish.
            tryVerify(() => tile.height > height);
        }
    }
}
