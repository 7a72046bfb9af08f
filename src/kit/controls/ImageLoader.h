#pragma once

#include "kit/controls/Image.h"

namespace mirea {

class PictureRequest;
struct Picture;

/// Shows a picture from the web, centred and as large as fits with its proportions kept. A side that is neither fixed
/// nor given by the layout follows the picture. The place stays empty until the picture has come, or if it is broken.
class ImageLoader : public Control {
public:
    explicit ImageLoader(QString source = {});
    ~ImageLoader() override;

    const QString& source() const { return _source; }
    /// An http or https address, or "" for no picture. The picture that was shown goes at once.
    void setSource(const QString& source);

    bool isLoading() const;
    /// What is shown, as it was decoded; null for nothing.
    const QImage& picture() const { return _image.backgroundSkin().texture.image; }

    void dispose() override;

protected:
    qreal contentWidth() override;
    qreal contentHeight(qreal width) override;
    void layOut() override;

private:
    /// The most pixels of the device that the picture can cover.
    QSize neededBox() const;
    void show(const Picture& picture);

    Image& _image;
    QString _source;
    QSize _fullSize;
    /// The room that the loader had while it was empty; a side of 0 follows the picture.
    QSizeF _givenSize;
    QSize _requestedBox;
    std::unique_ptr<PictureRequest> _request;
};

}  // namespace mirea
