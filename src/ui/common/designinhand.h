#pragma once
// Windows that stay open, or alive hidden, while another design comes in hand (File > Open, a
// recent file, New Project, the Task Manager, the start-up design, a design from the cloud) show
// the design in hand, not the one they were opened with. Every one of those routes reads the
// design through LoadDesignFile, which, once the new design is whole, has each living window
// that follows the design fill itself again from it, the window shown or hidden.

// The part of a window that follows the design in hand. Making one installs the call in the
// file code.
class DesignInHandFollower {
  public:
    DesignInHandFollower();
    virtual ~DesignInHandFollower() = default;
    DesignInHandFollower(const DesignInHandFollower&) = delete;
    DesignInHandFollower& operator=(const DesignInHandFollower&) = delete;

    // Fills the window again from the design in hand.
    virtual void ShowDesignInHand() = 0;
};

// Has every living window that follows the design fill itself again from the design in hand; a
// window whose refill fails is reported and the others still refill.
void ShowDesignInHandInEveryWindow();
