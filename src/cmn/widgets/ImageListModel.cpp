/*
 * Holds pictures in memory as rows of a Qt list model and hands them to views as decoration data.
 * Rows are added and removed inside Qt's begin/end calls, so attached views follow the change.
 * getImage() and the getters and setters of the marks check the index with _valid(): a bad index
 * reads as an empty image or false, and writes nothing.
 */
#include "cmn/widgets/ImageListModel.h"

namespace cmn {

ImageListModel::ImageListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

ImageListModel::ImageListModel(const QList<QImage>& images, QObject* parent)
    : QAbstractListModel(parent)
{
    for (const QImage& image : images)
        i_ent_l.append(Entry{image});
}

void ImageListModel::addImage(const QImage& image)
{
    addImages({image});
}

void ImageListModel::clear()
{
    if (i_ent_l.isEmpty())
        return;
    beginResetModel();
    i_ent_l.clear();
    endResetModel();
}

void ImageListModel::addImages(const QList<QImage>& images)
{
    if (images.isEmpty())
        return;
    // The last row given to Qt is inclusive: with 3 entries and 2 new images, first is 3 and rows
    // 3 to 4 are announced.
    const int first = getSize();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(images.size()) - 1);
    for (const QImage& image : images)
        i_ent_l.append(Entry{image});
    endInsertRows();
}

QImage ImageListModel::getImage(int index) const { return _valid(index) ? i_ent_l.at(index).image : QImage(); }
bool ImageListModel::getSelected(int index) const { return _valid(index) && i_ent_l.at(index).selected; }
bool ImageListModel::getDecorated(int index) const { return _valid(index) && i_ent_l.at(index).decorated; }

void ImageListModel::setSelected(int index, bool selected)
{
    if (_valid(index))
        i_ent_l[index].selected = selected;
}

void ImageListModel::setDecorated(int index, bool decorated)
{
    if (_valid(index))
        i_ent_l[index].decorated = decorated;
}

int ImageListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: an entry has no children, so a valid parent gives 0 rows.
    return parent.isValid() ? 0 : getSize();
}

QVariant ImageListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !_valid(index.row()))
        return QVariant();
    if (role == Qt::DecorationRole)
        return i_ent_l.at(index.row()).image;
    return QVariant();
}

} // namespace cmn
