/*
 * Computes a bounding sphere for a model on construction and puts its mesh into GL buffers on the
 * first draw. Later draws upload no geometry and only point the instance attributes at the records
 * to be drawn. The model is held by reference, so it must outlive this object.
 */
#include "engine/render/frame/ResidentModel.h"

namespace Engine {

ResidentModel::ResidentModel(const Model& model, int number) : model_(model), number_(number) {
    if (model.vertices.empty()) return;
    Vec3 low(infinity), high(-infinity);
    for (const Model::Vertex& vertex : model.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // Half the box's diagonal reaches its corners: from (0, 0, 0) to (2, 2, 1) the centre is (1,
    // 1, 0.5) and the radius 1.5.
    bounds_ = {(low + high) / 2.f, Distance(low, high) / 2};
}

Bounds ResidentModel::BoundsAt(const Pose& pose) const {
    return {pose.TransformPoint(bounds_.center), bounds_.radius * LargestMagnitude(pose.scale)};
}

void ResidentModel::Draw(const Gl::Buffer& instances, int first, int count) {
    static_assert(sizeof(Model::Vertex) == 13 * sizeof(float) && sizeof(Instance) == 29 * sizeof(float));
    if (!mesh_) {
        mesh_.emplace(Gl::Mesh::Layout{3, 3, 4, 1, 2});
        mesh_->vertices.Upload(model_.vertices, Gl::Buffer::Usage::Once);
        mesh_->indices.Upload(model_.indices, Gl::Buffer::Usage::Once);
    }
    mesh_->SetInstances(instances, {4, 4, 4, 3, 4, 4, 4, 2}, first);
    mesh_->Draw(0, static_cast<int>(model_.indices.size()), count);
}

}  // namespace Engine
