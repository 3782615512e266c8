#pragma once

namespace scurrabel {

class CompositeView;

/// Fills a composite from the layout that its id names.
class AdapterComponent {
public:
    explicit AdapterComponent(CompositeView& composite) : _composite(composite) {}

    /// Appends the layout's views to the composite's children, without creating them.
    void request() const;

private:
    CompositeView& _composite;
};

} // namespace scurrabel
