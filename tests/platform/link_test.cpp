// Links come from settings files and ad networks, so only a plain web link may reach the device:
// any other scheme, and anything a shell or an intent could read as more than a link, is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"

namespace vo::test {

namespace {

struct LinkCase {
    std::string url;
    bool opened;
};

class LinkTest : public ::testing::TestWithParam<LinkCase> {};

}  // namespace

TEST_P(LinkTest, OnlyPlainWebLinksReachTheDevice) {
    const LinkCase& c = GetParam();
    HeadlessPlatform hp;
    EXPECT_EQ(hp.world.app.OpenUrl(c.url), c.opened) << c.url;
    if (c.opened) {
        EXPECT_EQ(hp.openedUrls, std::vector<std::string>{c.url});
    } else {
        EXPECT_TRUE(hp.openedUrls.empty()) << c.url;
        EXPECT_TRUE(hp.world.log.Contains("Link refused")) << c.url;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Urls, LinkTest,
    ::testing::Values(LinkCase{"https://example.org/orchard?ref=menu&x=1", true},
                      LinkCase{"http://example.org/", true}, LinkCase{"", false},
                      LinkCase{"https:", false}, LinkCase{"file:///home/player/.ssh/id_rsa", false},
                      LinkCase{"javascript:alert(1)", false},
                      LinkCase{"intent://scan/#Intent;scheme=zxing;end", false},
                      LinkCase{"ftp://example.org/file", false},
                      LinkCase{"data:text/html,<script>alert(1)</script>", false},
                      LinkCase{" https://example.org", false},  // a blank before the scheme
                      LinkCase{"https://example.org\nrm -rf ~", false},
                      LinkCase{"https://example.org/`id`", false},
                      LinkCase{"https://example.org/a b", false},
                      LinkCase{"https://example.org/'x'", false},
                      LinkCase{std::string("https://example.org/\0x", 22), false},
                      LinkCase{"httpsx://example.org", false}));

}  // namespace vo::test
