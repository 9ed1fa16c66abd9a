#include "ui/picture_size_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include "picture/picture_file.h"
#include "ui/object_names.h"

namespace skin {

PictureSizeDialog::PictureSizeDialog(QSize smallest, QWidget* parent) : QDialog(parent) {
  setObjectName(QLatin1String(names::kPictureSizeDialog));
  setWindowTitle(tr("Размер рисунка"));
  setAccessibleName(windowTitle());
  auto* form = new QFormLayout(this);
  width_ = addSide(form, names::kPictureWidthBox, tr("Ширина, пикселей"), smallest.width());
  height_ = addSide(form, names::kPictureHeightBox, tr("Высота, пикселей"), smallest.height());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QLatin1String(names::kPictureSizeButtons));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

QSize PictureSizeDialog::pictureSize() const { return {width_->value(), height_->value()}; }

QSpinBox* PictureSizeDialog::addSide(QFormLayout* form, const char* name, const QString& caption,
                                     int smallest) {
  auto* side = new QSpinBox(this);
  side->setObjectName(QLatin1String(name));
  side->setAccessibleName(caption);
  side->setRange(smallest, kLargestPictureSide);
  side->setValue(smallest);
  form->addRow(caption, side);
  return side;
}

}  // namespace skin
