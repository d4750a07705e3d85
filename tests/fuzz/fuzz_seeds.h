// Valid inputs for the fuzz targets, most of them made from the samples.
#pragma once

#include <QByteArrayList>

namespace qv::fuzz {

QByteArrayList TemplateSeeds();
QByteArrayList DocumentSeeds();
QByteArrayList FrameSeeds();
QByteArrayList JsonSeeds();
QByteArrayList ExpressionSeeds();
QByteArrayList PostfixSeeds();
QByteArrayList ScriptSeeds();
QByteArrayList RtfSeeds();
QByteArrayList MetafileSeeds();
QByteArrayList BitmapSeeds();
QByteArrayList IconSeeds();
QByteArrayList GifSeeds();
QByteArrayList JpegSeeds();
QByteArrayList OleSeeds();

}  // namespace qv::fuzz
