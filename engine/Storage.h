#pragma once

#include <map>
#include <string>

namespace engine {

/// Local key-value storage of texts. Every change is on disk when `set` returns.
class Storage {
public:
    /// A damaged file is renamed to FILE.damaged and the storage starts empty. An empty path keeps it in memory only.
    explicit Storage(std::string file);

    /// "" when the key was never set.
    std::string get(const std::string& key) const;
    /// When the disk refuses the change, a warning is printed and the value lasts for this run.
    void set(const std::string& key, const std::string& value);
    /// From now on, changes last for this run only, and nothing more is written.
    void keepForThisRun() { file_.clear(); }

private:
    void load();
    void save() const;

    std::string file_;
    std::map<std::string, std::string> values_;
};

}  // namespace engine
