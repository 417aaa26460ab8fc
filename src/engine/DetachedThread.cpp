/*
 * Starts a thread that is detached from birth and hands it a heap copy of the work, which RunWork
 * deletes when the call returns.
 */
#include "DetachedThread.h"

#include <pthread.h>

#include <memory>

namespace kerbside {

namespace {

void* RunWork(void* data) {
    const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(data));
    (*work)();
    return nullptr;
}

}  // namespace

bool StartDetachedThread(std::function<void()> work) {
    auto owned = std::make_unique<std::function<void()>>(std::move(work));
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    // Ownership passes only if creation succeeds; on failure `owned` still frees the work and the
    // caller may run its own copy.
    const bool started = pthread_create(&thread, &attributes, RunWork, owned.get()) == 0;
    pthread_attr_destroy(&attributes);
    if (started) static_cast<void>(owned.release());  // the thread owns it now
    return started;
}

}  // namespace kerbside
