#include "SharedBitmap.h"

#include "Module.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

namespace {
std::atomic<size_t> g_readPictures{0};
} // namespace

// A picture of a resource module is read from it only when first asked for: a window builds
// every state of every control at once, and most (hovered, pressed, on pages not shown) are
// never drawn. Until then it keeps its module loaded: a picture still pinning its module is
// unread. A picture made by a caller is there from the start.
class CHeldPicture {
public:
    explicit CHeldPicture(HBITMAP made) : m_bitmap(made) {}
    CHeldPicture(HINSTANCE module, UINT id) : m_module(module), m_id(id) {
        // The module's own reference: it cannot go while the picture waits to be read. A module
        // mapped as plain data has none to take; its picture is read at once.
        if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                  reinterpret_cast<LPCSTR>(module), &m_pinned))
            Read();
    }
    ~CHeldPicture() {
        if (m_pinned)
            ::FreeLibrary(m_pinned);
        if (m_counted)
            --g_readPictures;
    }
    CHeldPicture(const CHeldPicture&) = delete;
    CHeldPicture& operator=(const CHeldPicture&) = delete;

    HBITMAP Get() const {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_pinned)
            Read();
        return m_bitmap.Get();
    }

private:
    void Read() const {
        m_bitmap.Attach(vqtr::gdi::LoadResourceBitmap(m_module, m_id));
        if (m_bitmap.IsValid()) {
            m_counted = true;
            ++g_readPictures;
        }
        if (m_pinned)
            ::FreeLibrary(std::exchange(m_pinned, nullptr));
    }

    HINSTANCE m_module = nullptr;
    UINT m_id = 0;
    mutable std::mutex m_lock;
    mutable CBitmap m_bitmap;
    mutable bool m_counted = false;
    mutable HMODULE m_pinned = nullptr;
};

namespace {
using PictureKey = std::pair<HINSTANCE, UINT>;
// The pictures held now, by resource module and id. An entry lives as long as a holder of
// its picture does: the last holder's release deletes the picture and removes the entry.
class PictureCache {
public:
    std::shared_ptr<const CHeldPicture> Find(const PictureKey& key) {
        std::lock_guard<std::mutex> hold(m_lock);
        auto found = m_pictures.find(key);
        return found == m_pictures.end() ? nullptr : found->second.lock();
    }

    // Keeps picture as the one of key unless another holder put one there first; returns the
    // one that stands.
    std::shared_ptr<const CHeldPicture> Add(const PictureKey& key,
                                            std::shared_ptr<const CHeldPicture> picture) {
        std::lock_guard<std::mutex> hold(m_lock);
        std::weak_ptr<const CHeldPicture>& slot = m_pictures[key];
        if (std::shared_ptr<const CHeldPicture> standing = slot.lock())
            return standing;
        slot = picture;
        return picture;
    }

    void Forget(const PictureKey& key) {
        std::lock_guard<std::mutex> hold(m_lock);
        auto found = m_pictures.find(key);
        if (found != m_pictures.end() && found->second.expired())
            m_pictures.erase(found);
    }

    size_t Count() {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_pictures.size();
    }

private:
    std::mutex m_lock;
    std::map<PictureKey, std::weak_ptr<const CHeldPicture>> m_pictures;
};

PictureCache& Cache() {
    static PictureCache cache;
    return cache;
}

// Deletes a cached picture and its entry when its last holder lets it go.
struct ForgetPicture {
    PictureKey key;
    void operator()(const CHeldPicture* picture) const {
        Cache().Forget(key);
        delete picture;
    }
};
} // namespace

CSharedBitmap::CSharedBitmap(HBITMAP owned)
    : m_bitmap(owned ? std::make_shared<const CHeldPicture>(owned) : nullptr) {}

CSharedBitmap::~CSharedBitmap() = default;
CSharedBitmap::CSharedBitmap(const CSharedBitmap& other) = default;
CSharedBitmap& CSharedBitmap::operator=(const CSharedBitmap& other) = default;
CSharedBitmap::CSharedBitmap(CSharedBitmap&& other) noexcept = default;
CSharedBitmap& CSharedBitmap::operator=(CSharedBitmap&& other) noexcept = default;

bool CSharedBitmap::Load(UINT id) {
    HINSTANCE module = AfxGetResourceHandle();
    PictureKey key{module, id};
    std::shared_ptr<const CHeldPicture> picture = Cache().Find(key);
    if (!picture) {
        if (::FindResourceA(module, MAKEINTRESOURCEA(id), RT_BITMAP))
            picture = Cache().Add(key, std::shared_ptr<const CHeldPicture>(
                                           new CHeldPicture(module, id), ForgetPicture{key}));
        else
            vqtr::gdi::LogMissingBitmap(id);
    }
    // The picture held before goes only now, outside the cache's lock.
    m_bitmap = std::move(picture);
    return m_bitmap != nullptr;
}

void CSharedBitmap::Release() {
    m_bitmap.reset();
}

HBITMAP CSharedBitmap::Get() const {
    return m_bitmap ? m_bitmap->Get() : nullptr;
}

size_t CSharedBitmap::LoadedCount() {
    return Cache().Count();
}

size_t CSharedBitmap::ReadCount() {
    return g_readPictures;
}
