pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.App

Item {
    id: stage

    width: 560
    height: 600

    TestCase {
        id: testCase

        name: "WelcomePreviewCarousel"
        when: windowShown

        Component {
            id: carouselComponent

            WelcomePreviewCarousel {
                width: 560
                isActive: false
                isAnimating: false
                reduceMotion: false
            }
        }

        function init(): void {
            failOnWarning(/.*/);
        }

        function makeCarousel(properties: var): WelcomePreviewCarousel {
            const carousel = createTemporaryObject(carouselComponent, stage, properties);
            verify(carousel);
            return carousel;
        }

        function test_theStripTakesTheTallestCard(): void {
            const carousel = makeCarousel({});
            const strip = findChild(carousel, "welcome-carousel-strip");
            let tallest = 0;
            for (let i = 0; i < 3; ++i)
                tallest = Math.max(tallest, findChild(carousel, "welcome-carousel-slot" + i).height);
            verify(tallest > 0);
            compare(strip.height, tallest);
            compare(carousel.model.pageWidth, 560);
        }

        function test_dotsChangeThePageAfterTheSlide(): void {
            const carousel = makeCarousel({});
            const model = carousel.model;
            const dot = findChild(carousel, "welcome-carousel-dot" + WelcomePreviewCarouselModel.Categories);
            compare(dot.width, 36);
            compare(dot.height, 44);
            compare(dot.Accessible.name, "Show Top categories example");
            mouseClick(dot);
            verify(model.isTransitioning);
            compare(model.selection, WelcomePreviewCarouselModel.Budget);
            tryCompare(model, "isTransitioning", false, 3000);
            compare(model.selection, WelcomePreviewCarouselModel.Categories);
            compare(findChild(carousel, "welcome-carousel-strip").slideOffset, 0);
            // The middle slot now shows the new page, its neighbours the pages either side.
            const slot = i => findChild(carousel, "welcome-carousel-slot" + i);
            compare([slot(0).page, slot(1).page, slot(2).page],
                    [WelcomePreviewCarouselModel.Budget, WelcomePreviewCarouselModel.Categories,
                     WelcomePreviewCarouselModel.Savings]);
        }

        function test_atRestOnlyTheSelectedPageShows(): void {
            const carousel = makeCarousel({});
            const slot = i => findChild(carousel, "welcome-carousel-slot" + i);
            compare([slot(0).visible, slot(1).visible, slot(2).visible], [false, true, false]);
            mouseClick(findChild(carousel, "welcome-carousel-dot" + WelcomePreviewCarouselModel.Categories));
            tryVerify(() => slot(2).visible); // the next page comes in while the strip slides
            verify(slot(1).opacity < 1);
            tryCompare(carousel.model, "isTransitioning", false, 3000);
            compare([slot(0).visible, slot(1).visible, slot(2).visible], [false, true, false]);
        }

        function test_reduceMotionChangesPagesAtOnce(): void {
            const carousel = makeCarousel({ reduceMotion: true });
            mouseClick(findChild(carousel, "welcome-carousel-dot" + WelcomePreviewCarouselModel.Savings));
            compare(carousel.model.selection, WelcomePreviewCarouselModel.Savings);
            verify(!carousel.model.isTransitioning);
        }

        function test_aThrowToTheLeftShowsTheNextPage(): void {
            const carousel = makeCarousel({ reduceMotion: true });
            const strip = findChild(carousel, "welcome-carousel-strip");
            mouseDrag(strip, 400, 100, -250, 0, Qt.LeftButton, Qt.NoModifier, 20);
            tryCompare(carousel.model, "selection", WelcomePreviewCarouselModel.Categories);
        }

        function test_aShortSlowDragSpringsBack(): void {
            const carousel = makeCarousel({ reduceMotion: true });
            const strip = findChild(carousel, "welcome-carousel-strip");
            mouseDrag(strip, 300, 100, -60, 0, Qt.LeftButton, Qt.NoModifier, 200);
            wait(50);
            compare(carousel.model.selection, WelcomePreviewCarouselModel.Budget);
            compare(strip.slideOffset, 0);
        }

        function test_onlyTheSelectedBudgetCardAnimates(): void {
            const carousel = makeCarousel({ isActive: true, isAnimating: true, reduceMotion: true });
            const highlights = [];
            for (let i = 0; i < 3; ++i) {
                const highlight = findChild(findChild(carousel, "welcome-carousel-slot" + i), "welcome-budget-highlight");
                if (highlight && highlight.visible)
                    highlights.push(i);
            }
            compare(highlights, [1]);
            carousel.isAnimating = false;
            verify(!findChild(findChild(carousel, "welcome-carousel-slot1"), "welcome-budget-highlight").visible);
        }
    }
}
