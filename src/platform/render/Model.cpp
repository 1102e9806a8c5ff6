/*
 * Building throws without a src; otherwise the file's nodes are created under this object.
 */
#include "platform/render/Model.h"

#include "platform/render/Material.h"
#include "platform/render/ModelFile.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(Model);

void Model::OnBuild() {
    if (!_src) throw Error("a Model needs a src");
    _src->BuildUnder(Object(), _material);
}

} // namespace rz
