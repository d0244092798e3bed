#pragma once

#include <QPoint>
#include <QString>

#include <optional>

namespace rip {

// The answer of a job painter's hit test: whether the point lies on the job, and which job.
class IfSearchResult
{
public:
    virtual ~IfSearchResult() = default;
    virtual QString getSubDir() const = 0;
    virtual bool isFind() const = 0;
    // The hit lies on a part other than the first (a later page or copy, another panel).
    virtual bool isWholeSelect() const { return false; }
};

class SearchResultJob final : public IfSearchResult
{
public:
    SearchResultJob(QString subDir, bool find) : i_sJobSubDir(std::move(subDir)), i_bFind(find) {}
    QString getSubDir() const override { return i_sJobSubDir; }
    bool isFind() const override { return i_bFind; }

private:
    QString i_sJobSubDir;
    bool i_bFind;
};

// The answers of the painters of jobs in several parts.
template <int Kind>
class SearchResultPart final : public IfSearchResult
{
public:
    SearchResultPart(QString subDir, bool find, bool wholeSelect)
        : i_sJobSubDir(std::move(subDir)), i_bFind(find), i_bWholeSelect(wholeSelect)
    {
    }
    QString getSubDir() const override { return i_sJobSubDir; }
    bool isFind() const override { return i_bFind; }
    bool isWholeSelect() const override { return i_bWholeSelect; }

private:
    QString i_sJobSubDir;
    bool i_bFind;
    bool i_bWholeSelect;
};

using SearchResultPages = SearchResultPart<0>;
using SearchResultDuplicate = SearchResultPart<1>;
using SearchResultPanel = SearchResultPart<2>;

class SearchResultTile final : public IfSearchResult
{
public:
    SearchResultTile(QString subDir, bool find, std::optional<QPoint> tile)
        : i_sJobSubDir(std::move(subDir)), i_ptTileNm(tile), i_bFind(find)
    {
    }
    QString getSubDir() const override { return i_sJobSubDir; }
    std::optional<QPoint> getTileNumber() const { return i_ptTileNm; }
    bool isFind() const override { return i_bFind; }

private:
    QString i_sJobSubDir;
    std::optional<QPoint> i_ptTileNm;
    bool i_bFind;
};

} // namespace rip
