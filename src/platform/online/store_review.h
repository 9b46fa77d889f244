#pragma once

#include <string>

#include "engine/core/enum.h"
#include "platform/callback_queue.h"

namespace platform {

ENGINE_ENUM(ReviewError, (NoError, 0), (StoreNotFound, 1), (RequestFailed, 2), (LaunchFailed, 3));

/// What the store hands out in the first step and wants back in the second.
struct ReviewInfo {
  std::string token;
};

/// The store's rating dialog. Whether it is really shown is up to the store.
class StoreReview {
 public:
  virtual ~StoreReview() = default;

  virtual void RequestReviewInfo(engine::Action<ReviewError, const ReviewInfo&> done) = 0;
  virtual void LaunchReview(const ReviewInfo& info, engine::Action<ReviewError> done) = 0;
};

/// A device without a store.
class AbsentStoreReview final : public StoreReview {
 public:
  explicit AbsentStoreReview(CallbackQueue& callbacks) : callbacks(callbacks) {}

  void RequestReviewInfo(engine::Action<ReviewError, const ReviewInfo&> done) override {
    callbacks.Post(done, ReviewError::StoreNotFound, ReviewInfo{});
  }

  void LaunchReview(const ReviewInfo&, engine::Action<ReviewError> done) override {
    callbacks.Post(done, ReviewError::StoreNotFound);
  }

 private:
  CallbackQueue& callbacks;
};

}  // namespace platform
