#pragma once

#include <QAbstractListModel>
#include <QImage>
#include <QList>

namespace cmn {

// The entries of an image list: each a picture with two marks of its own, selected and
// decorated (both off for a new entry). Changing a mark does not notify the list; the pane
// repaints itself after its own changes.
class ImageListModel : public QAbstractListModel
{
public:
    struct Entry
    {
        QImage image;
        bool selected = false;
        bool decorated = false;
    };

    explicit ImageListModel(QObject* parent = nullptr);
    explicit ImageListModel(const QList<QImage>& images, QObject* parent = nullptr);

    void addImage(const QImage& image);
    void addImages(const QList<QImage>& images);
    // Removes every entry.
    void clear();

    QImage getImage(int index) const;
    bool getSelected(int index) const;
    bool getDecorated(int index) const;
    void setSelected(int index, bool selected);
    void setDecorated(int index, bool decorated);
    const Entry& getEntry(int index) const { return i_ent_l.at(index); }
    int getSize() const { return static_cast<int>(i_ent_l.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    bool _valid(int index) const { return index >= 0 && index < i_ent_l.size(); }

    QList<Entry> i_ent_l;
};

} // namespace cmn
