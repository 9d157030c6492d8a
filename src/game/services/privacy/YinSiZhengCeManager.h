#pragma once

#include <string>
#include <string_view>

#include "engine/Singleton.h"

namespace tansyfold {

struct HttpResponse;

/// Fetches the privacy policy from the maker's server, and keeps it as plain lines.
class YinSiZhengCeManager : public Singleton<YinSiZhengCeManager> {
public:
    /// Does nothing while a request is under way.
    void addYinSiHttp();
    /// Empty until a good reply has come.
    const std::string& getYinSiNeiRong() const { return yinSiNeiRong_; }
    void setYinSiNeiRong(std::string text) { yinSiNeiRong_ = std::move(text); }
    /// Keeps the HTML's paragraphs and broken lines, each as one line of plain text.
    void decodeNeiRong(std::string_view html);

private:
    void onResponseCallback(const HttpResponse& response);

    bool requestSent_ = false;
    std::string yinSiNeiRong_;
};

}  // namespace tansyfold
