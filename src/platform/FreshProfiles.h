#pragma once

class QObject;
class QWebEngineProfile;

// Engine profiles for fresh sessions. Each is off the record: cookies, cache, local storage,
// IndexedDB, service workers, visited links and permissions live in memory only and are gone
// with the profile, which Qt WebEngine cannot promise for a persistent profile's storage.
namespace FreshProfiles {

QWebEngineProfile* create(QObject* parent);

}  // namespace FreshProfiles
