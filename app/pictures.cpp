#include "app/pictures.h"

#include "forms/failure.h"

forms::Surface loadPicture(Program& program, int id) {
    try {
        return forms::decodeBitmap(program.ports.process.LoadBitmapResource(id));
    } catch (const forms::Failure&) {
        return {};
    }
}
